#pragma once
// The two readers of the main window, as every subsystem that speaks or silences them
// uses them.

class IVoice;

// Which readers an opener silences before it starts.
enum class Silence {
    None,
    English,
    EnglishThenChinese,  // the Chinese reader only while speech works (tts_OK)
};

class Speech {
public:
    virtual ~Speech() = default;
    // A reader that was never made (speech failed at start) is run-time error 91.
    virtual IVoice& english() = 0;
    virtual IVoice& chinese() = 0;
    // Ends what the readers say at once.
    virtual void silence(Silence which) = 0;
    // The check that opens every reading command: true while speech works; otherwise
    // the notice that no speech engine is usable has been shown.
    virtual bool ready() = 0;
    virtual void no_TTS() = 0;
};
