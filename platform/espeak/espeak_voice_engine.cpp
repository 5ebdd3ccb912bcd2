/*
 * Brings up the shared espeak-ng machinery once per engine. A process-wide flag lets only one
 * engine own the library. The engine then moves an audio pump to its own Qt thread to open the
 * output, makes the queue in the device format and attaches it, and finally starts the
 * synthesizer, which lists the voices. Starting runs on a background thread or inline in the first
 * createVoice(), which joins any background start first. stopThreads() undoes this in reverse and
 * frees the flag only if this engine took it.
 */
#include "platform/espeak/espeak_voice_engine.h"

#include "platform/espeak/audio_pump.h"
#include "platform/espeak/device_audio_output.h"
#include "platform/espeak/espeak_voice.h"
#include "platform/espeak/null_audio_output.h"
#include "platform/espeak/speech_queue.h"

#include "platform/runtime/vb_error.h"

#include <QDebug>
#include <QMediaDevices>
#include <atomic>

namespace {

std::atomic<bool> engineRunning{false};

// Keeps a caller's factory as it is; otherwise it captures the default device now and falls back
// to a real-time null output at 48000 Hz stereo 16-bit when there is none.
EspeakEngineOptions withDefaultOutput(EspeakEngineOptions options)
{
    if (options.makeOutput)
        return options;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        options.makeOutput = [] {
            return std::make_unique<NullAudioOutput>(PcmFormat{48000, 2, PcmFormat::Sample::Int16});
        };
    } else {
        options.makeOutput = [device] { return std::make_unique<DeviceAudioOutput>(device); };
    }
    return options;
}

}  // namespace

EspeakVoiceEngine::EspeakVoiceEngine(EspeakEngineOptions options) : options_(std::move(options))
{
}

EspeakVoiceEngine::~EspeakVoiceEngine()
{
    if (starter_.joinable())
        starter_.join();
    stopThreads();
}

void EspeakVoiceEngine::startInBackground()
{
    // A second call, or a call after a start has already ended, does nothing.
    if (state_ != State::NotStarted || starter_.joinable())
        return;
    // The sound devices are looked up here: the media back end belongs to this thread.
    options_ = withDefaultOutput(std::move(options_));
    starter_ = std::thread([this] { state_ = start() ? State::Running : State::Failed; });
}

std::unique_ptr<IVoice> EspeakVoiceEngine::createVoice()
{
    if (starter_.joinable())
        starter_.join();
    if (state_ == State::NotStarted)
        state_ = start() ? State::Running : State::Failed;
    if (state_ != State::Running)
        vb::raise(kVoiceEngineUnavailable);
    return std::make_unique<EspeakVoice>(queue_, voices_);
}

bool EspeakVoiceEngine::start()
{
    // exchange sets the flag and returns its old value, so of two engines starting at once only
    // one sees false and goes on.
    if (engineRunning.exchange(true)) {
        qWarning() << "speech: another speech engine is running in this process";
        return false;
    }
    ownsLibrary_ = true;
    // Repeated for the inline start from createVoice(); a factory already filled in by
    // startInBackground() is left unchanged.
    options_ = withDefaultOutput(std::move(options_));

    pump_ = new AudioPump(options_.makeOutput);
    pump_->moveToThread(&audioThread_);
    QObject::connect(&audioThread_, &QThread::finished, pump_, &QObject::deleteLater);
    audioThread_.setObjectName(QStringLiteral("speech audio"));
    audioThread_.start();
    PcmFormat deviceFormat;
    // Blocks until the pump has opened its output on the audio thread and reported the device
    // format. The queue needs that format for its frame sizes and look-ahead.
    QMetaObject::invokeMethod(pump_, &AudioPump::openOutput, Qt::BlockingQueuedConnection, &deviceFormat);

    queue_ = std::make_shared<SpeechQueue>(deviceFormat);
    QMetaObject::invokeMethod(pump_, [pump = pump_, q = queue_] { pump->attach(q); },
                              Qt::BlockingQueuedConnection);
    queue_->setWakeUp([pump = pump_] { QMetaObject::invokeMethod(pump, &AudioPump::wake, Qt::QueuedConnection); });

    synthesizer_ = std::make_unique<EspeakSynthesizer>(queue_, options_.dataPath);
    voices_ = synthesizer_->start();
    if (voices_.isEmpty()) {
        qWarning() << "speech: espeak-ng could not start or has no English or Chinese voice";
        stopThreads();
        return false;
    }
    return true;
}

void EspeakVoiceEngine::stopThreads()
{
    if (queue_)
        queue_->stop();
    synthesizer_.reset();
    if (pump_) {
        QMetaObject::invokeMethod(pump_, &AudioPump::shutdown, Qt::BlockingQueuedConnection);
        // The synthesizer is reset before the pump shuts down, and the queue is stopped first so
        // neither side waits on the other.
        pump_ = nullptr;  // deleted on its thread when the thread finishes
    }
    audioThread_.quit();
    audioThread_.wait();
    if (ownsLibrary_) {
        ownsLibrary_ = false;
        engineRunning = false;
    }
}
