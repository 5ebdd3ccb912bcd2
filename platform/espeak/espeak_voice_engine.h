#pragma once
// Voices on espeak-ng. The engine starts with its first voice, or earlier on a thread of
// its own when asked: a thread that owns libespeak-ng and an audio thread that owns the
// output, shared by all its voices. Only one engine may run in a process at a time (the
// library is global).

#include "platform/espeak/audio_output.h"
#include "platform/espeak/espeak_synthesizer.h"
#include "platform/voice.h"

#include <QThread>
#include <thread>
#include <functional>
#include <memory>

class AudioPump;
class SpeechQueue;

struct EspeakEngineOptions {
    // The folder that holds "espeak-ng-data"; empty: the installed data. Only the first
    // engine of a process that starts the library decides it.
    QString dataPath;
    // Makes the output on the audio thread. Empty: the default sound device, or a null
    // output in real time where there is none.
    std::function<std::unique_ptr<AudioOutput>()> makeOutput;
};

class EspeakVoiceEngine : public IVoiceEngine {
public:
    explicit EspeakVoiceEngine(EspeakEngineOptions options = {});
    ~EspeakVoiceEngine() override;

    // Starts the library, lists its voices and opens the output on a thread of its own,
    // so that a program's first voice, made a little later, need not wait for them (the
    // listing alone takes tens of milliseconds). createVoice() waits for the start where it
    // is still running. Call on the thread that makes the voices, before the first.
    void startInBackground();

    std::unique_ptr<IVoice> createVoice() override;

private:
    bool start();
    void stopThreads();

    enum class State { NotStarted, Running, Failed };

    EspeakEngineOptions options_;
    State state_ = State::NotStarted;
    std::thread starter_;
    bool ownsLibrary_ = false;
    QThread audioThread_;
    AudioPump* pump_ = nullptr;
    std::shared_ptr<SpeechQueue> queue_;
    std::unique_ptr<EspeakSynthesizer> synthesizer_;
    QList<EspeakVoiceInfo> voices_;
};
