/*
 * Drives playback on the audio thread. wake restarts a precise 10 ms timer, and each tick asks the
 * speech queue to fill the output. When the queue reports nothing left, the timer stops and a
 * single-shot idle timer starts. If no wake comes before the idle timer fires, the output is
 * suspended.
 */
#include "platform/espeak/audio_pump.h"

#include "platform/espeak/speech_queue.h"

#include <QTimer>

AudioPump::AudioPump(OutputFactory makeOutput, int idleBeforeSuspendMs)
    : makeOutput_(std::move(makeOutput)), timer_(new QTimer(this)), idle_(new QTimer(this))
{
    timer_->setInterval(10);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &AudioPump::tick);
    idle_->setSingleShot(true);
    idle_->setInterval(idleBeforeSuspendMs);
    connect(idle_, &QTimer::timeout, this, &AudioPump::suspendOutput);
}

AudioPump::~AudioPump() = default;

PcmFormat AudioPump::openOutput()
{
    output_ = makeOutput_();
    return output_->format();
}

void AudioPump::attach(std::shared_ptr<SpeechQueue> queue)
{
    queue_ = std::move(queue);
}

void AudioPump::wake()
{
    // Before openOutput and attach, or after shutdown, wake does nothing.
    if (!queue_ || !output_)
        return;
    idle_->stop();
    if (suspended_) {
        output_->resume();
        suspended_ = false;
    }
    if (!timer_->isActive())
        timer_->start();
    tick();  // at once: new speech should not wait for the next tick
}

void AudioPump::tick()
{
    // False from play means nothing is left to play. An output that is already suspended needs no
    // new idle countdown.
    if (!queue_->play(*output_)) {
        timer_->stop();
        if (!suspended_)
            idle_->start();
    }
}

void AudioPump::suspendOutput()
{
    output_->suspend();
    suspended_ = true;
}

void AudioPump::shutdown()
{
    timer_->stop();
    idle_->stop();
    queue_.reset();
    output_.reset();
}
