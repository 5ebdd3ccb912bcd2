#pragma once
// The audio thread's worker: it owns the output (the sound device or the null output) and
// every 10 ms hands it what the speech queue has ready, while anything is left to play.
// Once everything has played and nothing new has come for a while, it suspends the output
// (an open, idle stream costs wake-ups all along); new speech resumes it.
// It lives on its own thread, so speech goes on while the UI thread is busy.

#include "platform/espeak/audio_output.h"

#include <QObject>
#include <functional>
#include <memory>

class QTimer;
class SpeechQueue;

class AudioPump : public QObject {
    Q_OBJECT
public:
    using OutputFactory = std::function<std::unique_ptr<AudioOutput>()>;

    // Long enough that a reading loop, which speaks again within two seconds of an end,
    // keeps its stream running; the sound server has played out the stream's last
    // buffer well before.
    static constexpr int kIdleBeforeSuspendMs = 3000;

    explicit AudioPump(OutputFactory makeOutput, int idleBeforeSuspendMs = kIdleBeforeSuspendMs);
    ~AudioPump() override;

    // On the audio thread, in this order: make the output, attach the queue; then wake
    // whenever there may be something to play; shut down before the thread ends.
    PcmFormat openOutput();
    void attach(std::shared_ptr<SpeechQueue> queue);
    void wake();
    void shutdown();

private:
    void tick();
    void suspendOutput();

    OutputFactory makeOutput_;
    std::unique_ptr<AudioOutput> output_;
    std::shared_ptr<SpeechQueue> queue_;
    QTimer* timer_;
    QTimer* idle_;
    bool suspended_ = false;
};
