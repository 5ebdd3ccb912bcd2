#pragma once
// The speech voices of the programs. Any number of voice objects may exist; each has its
// own voice, rate, output format, pause state and queue of texts, and all of them speak
// through one audio output in the order their texts were given.

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

// runningState() values.
enum VoiceRunState : int {
    kVoiceDone = 1,      // finished everything it was given; also a voice that never spoke
    kVoiceSpeaking = 2,  // has text queued or playing (also while paused)
};

// speak() flags, combined with "|".
enum SpeakFlag : int {
    kSpeakAsync = 1,             // queue and return at once (speaking is always asynchronous)
    kSpeakPurgeBeforeSpeak = 2,  // first drop whatever this voice was speaking or had queued
};

// Output formats: the values 4..39, "SAFT<rate>kHz<bits>Bit<Mono|Stereo>". The rates 8, 11,
// 12, 16, 22, 24, 32, 44 and 48 kHz each give four values in the order 8-bit mono, 8-bit
// stereo, 16-bit mono, 16-bit stereo. 22 (22 kHz 16-bit mono) is the voices' own format.
constexpr int kFirstVoiceFormat = 4;
constexpr int kLastVoiceFormat = 39;
constexpr int kDefaultVoiceFormat = 22;
constexpr bool isVoiceFormat(int type) { return type >= kFirstVoiceFormat && type <= kLastVoiceFormat; }

constexpr int kMinVoiceRate = -10;
constexpr int kMaxVoiceRate = 10;

// The run-time error raised when no voice can be created (the speech engine is missing or
// cannot start): "ActiveX 部件不能创建对象".
constexpr int kVoiceEngineUnavailable = 429;

// One voice. Its events are delivered on the thread that created it (the UI thread), timed
// by the audio actually played; after purge() no event of the dropped texts arrives.
class IVoice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IVoice() override = default;

    // Descriptions of the voices that can be chosen, English voices first.
    virtual QStringList voices() const = 0;
    // Takes voice `index` of voices(); raises vb::VbError when the index is out of range or
    // the voice cannot be loaded (the previous voice stays).
    virtual void setVoice(int index) = 0;

    // Speaking rate -10..10; 0 is the normal rate. Outside the range raises vb::VbError.
    // A change also reaches the text being spoken, from the first sentence not yet prepared
    // (a few seconds ahead of what is heard).
    virtual int rate() const = 0;
    virtual void setRate(int rate) = 0;

    // Output format 4..39; another value raises vb::VbError (the format stays).
    virtual int format() const = 0;
    virtual void setFormat(int type) = 0;

    // Queues `text` and returns its stream number (1, 2, ... for each voice). With
    // kSpeakPurgeBeforeSpeak the voice is purged first; an empty text with that flag only
    // purges and returns 0. Texts are plain data: no markup is interpreted.
    virtual int speak(const QString& text, int flags = kSpeakAsync) = 0;
    // Drops this voice's current and queued texts; no end of stream is raised for them.
    // A pause stays in force.
    void purge() { speak(QString(), kSpeakPurgeBeforeSpeak); }
    // Holds this voice's speech where it is (other voices may use the output meanwhile).
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Moves within the current text by `count` sentences from the sentence being spoken
    // (2: two sentences on, -1: the previous one, 0: the current one from its start).
    virtual void skipSentences(int count) = 0;

    virtual int runningState() const = 0;  // VoiceRunState

signals:
    // The last sample of stream `stream` has played.
    void endStream(int stream);
    // A sentence starts playing: 0-based position and length (at least 1) in UTF-16 units
    // of the text given to speak().
    void sentence(int stream, int position, int length);
    // The mouth shape of the sound now playing, 0..21 (0 is silence).
    void viseme(int stream, int viseme);
};

// Creates voices. A program creates one engine and hands it to its windows.
class IVoiceEngine {
public:
    virtual ~IVoiceEngine() = default;
    // A new voice with the first voice of the list, rate 0 and format 22. Raises
    // vb::VbError(kVoiceEngineUnavailable) when the speech engine cannot start or has no
    // voice. The voice must be released before its engine.
    virtual std::unique_ptr<IVoice> createVoice() = 0;
};
