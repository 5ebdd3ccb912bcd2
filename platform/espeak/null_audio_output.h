#pragma once
// An output without a device: its buffer drains in real time, or `speed` times faster, so
// that speech takes as long (or as little) as it would on a device. Where no audio device
// exists (a headless machine), voices play into this. Suspended, it takes nothing and its
// buffer holds still, as a device's stopped stream does.

#include "platform/espeak/audio_output.h"

#include <QElapsedTimer>

class NullAudioOutput : public AudioOutput {
public:
    explicit NullAudioOutput(const PcmFormat& format, double speed = 1.0);

    PcmFormat format() const override { return format_; }
    qint64 writableBytes() override;
    void write(const char* data, qint64 bytes) override;
    qint64 bufferedBytes() override;
    void suspend() override;
    void resume() override;
    bool suspended() const { return suspended_; }

private:
    void drain();

    PcmFormat format_;
    double bytesPerMs_;
    qint64 capacity_;
    double buffered_ = 0.0;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
    bool suspended_ = false;
};
