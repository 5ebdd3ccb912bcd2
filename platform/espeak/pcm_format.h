#pragma once
// Linear PCM layouts met on the way from the synthesizer to the audio device.

#include <QAudioFormat>

struct PcmFormat {
    enum class Sample { UInt8, Int16, Int32, Float };

    int sampleRate = 22050;
    int channels = 1;
    Sample sample = Sample::Int16;

    int bytesPerSample() const;
    int bytesPerFrame() const { return bytesPerSample() * channels; }
    qint64 bytesPerSecond() const { return qint64(sampleRate) * bytesPerFrame(); }
    bool operator==(const PcmFormat& o) const
    {
        return sampleRate == o.sampleRate && channels == o.channels && sample == o.sample;
    }
};

// What espeak-ng produces: 22050 Hz, 16-bit, mono.
PcmFormat synthesizerFormat();
// The layout of a voice output format 4..39 (see voice.h); the caller checks the range.
PcmFormat voiceOutputFormat(int type);

// Conversions to and from Qt's description; a format Qt cannot describe gives an
// invalid PcmFormat (sampleRate 0).
QAudioFormat toAudioFormat(const PcmFormat& format);
PcmFormat fromAudioFormat(const QAudioFormat& format);
