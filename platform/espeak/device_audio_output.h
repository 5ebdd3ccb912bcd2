#pragma once
// The sound device, through a QAudioSink in push mode. The format is fixed when the output
// is made (48 kHz 16-bit stereo, or the device's own where it refuses that), so a voice's
// format change never reopens the device. While suspended the stream is corked: the sound
// server neither asks for data nor plays. When the device fails, speech goes on in real
// time without sound, so that running state and events still behave.

#include "platform/espeak/audio_output.h"
#include "platform/espeak/null_audio_output.h"

#include <QAudioDevice>
#include <memory>

class QAudioSink;
class QIODevice;

class DeviceAudioOutput : public AudioOutput {
public:
    // Must be made, used and destroyed on one thread that runs an event loop.
    explicit DeviceAudioOutput(const QAudioDevice& device);
    ~DeviceAudioOutput() override;

    PcmFormat format() const override { return format_; }
    qint64 writableBytes() override;
    void write(const char* data, qint64 bytes) override;
    qint64 bufferedBytes() override;
    void suspend() override;
    void resume() override;

private:
    bool failed();

    PcmFormat format_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* io_ = nullptr;
    std::unique_ptr<NullAudioOutput> fallback_;
};
