#pragma once
// The audio thread's worker: it owns the output (the sound device or the null output) and
// every 10 ms hands it what the speech queue has ready, while anything is left to play.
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

    explicit AudioPump(OutputFactory makeOutput);
    ~AudioPump() override;

    // On the audio thread, in this order: make the output, attach the queue; then wake
    // whenever there may be something to play; shut down before the thread ends.
    PcmFormat openOutput();
    void attach(std::shared_ptr<SpeechQueue> queue);
    void wake();
    void shutdown();

private:
    void tick();

    OutputFactory makeOutput_;
    std::unique_ptr<AudioOutput> output_;
    std::shared_ptr<SpeechQueue> queue_;
    QTimer* timer_;
};
