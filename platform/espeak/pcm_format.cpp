/*
 * Supplies the byte size of each sample type, the fixed synthesizer layout, the layout of each
 * numbered voice output format, and translations to and from Qt's QAudioFormat. A Qt sample type
 * outside the four known ones, or a non-positive rate or channel count, comes back marked invalid
 * with a zero rate.
 */
#include "platform/espeak/pcm_format.h"

int PcmFormat::bytesPerSample() const
{
    switch (sample) {
    case Sample::UInt8: return 1;
    case Sample::Int16: return 2;
    case Sample::Int32: return 4;
    case Sample::Float: return 4;
    }
    return 2;
}

PcmFormat synthesizerFormat()
{
    return PcmFormat{22050, 1, PcmFormat::Sample::Int16};
}

PcmFormat voiceOutputFormat(int type)
{
    // Four values per rate: 8-bit mono, 8-bit stereo, 16-bit mono, 16-bit stereo.
    static const int rates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    // Example: type 15 gives p = 11, so rate index 2 (12000 Hz); p is odd, so stereo; p % 4 = 3,
    // so 16-bit. Type 4 gives 8000 Hz, mono, 8-bit.
    const int p = type - 4;
    PcmFormat f;
    f.sampleRate = rates[p / 4];
    f.channels = (p % 2 == 0) ? 1 : 2;
    f.sample = (p % 4 < 2) ? PcmFormat::Sample::UInt8 : PcmFormat::Sample::Int16;
    return f;
}

QAudioFormat toAudioFormat(const PcmFormat& format)
{
    QAudioFormat f;
    f.setSampleRate(format.sampleRate);
    f.setChannelCount(format.channels);
    switch (format.sample) {
    case PcmFormat::Sample::UInt8: f.setSampleFormat(QAudioFormat::UInt8); break;
    case PcmFormat::Sample::Int16: f.setSampleFormat(QAudioFormat::Int16); break;
    case PcmFormat::Sample::Int32: f.setSampleFormat(QAudioFormat::Int32); break;
    case PcmFormat::Sample::Float: f.setSampleFormat(QAudioFormat::Float); break;
    }
    return f;
}

PcmFormat fromAudioFormat(const QAudioFormat& format)
{
    PcmFormat f;
    f.sampleRate = format.sampleRate();
    f.channels = format.channelCount();
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8: f.sample = PcmFormat::Sample::UInt8; break;
    case QAudioFormat::Int16: f.sample = PcmFormat::Sample::Int16; break;
    case QAudioFormat::Int32: f.sample = PcmFormat::Sample::Int32; break;
    case QAudioFormat::Float: f.sample = PcmFormat::Sample::Float; break;
    // An unknown sample type zeroes the rate so that the check below reports the format as
    // invalid.
    default: f.sampleRate = 0; break;
    }
    if (f.sampleRate <= 0 || f.channels <= 0)
        f.sampleRate = 0;
    return f;
}
