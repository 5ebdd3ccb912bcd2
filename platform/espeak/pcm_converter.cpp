/*
 * Converts PCM in chunks through a float buffer. convert() carries a cut-off input frame over to
 * the next call. decode() turns whole frames into floats already in the target channel count.
 * produce() emits each output frame whose neighbouring input frames are present, linearly
 * interpolated, and then trims the buffer. finish() flushes the frames held back for lack of a
 * right neighbour, holding the last input frame, and resets all counters for a new stream. Equal
 * formats skip decoding and pass whole frames through.
 */
#include "platform/espeak/pcm_converter.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Maps every sample type to floats of nominal range -1 to 1: 8-bit values are offset by 128, and
// signed integers are divided by 2^15 or 2^31.
float readSample(const char* p, PcmFormat::Sample kind)
{
    switch (kind) {
    case PcmFormat::Sample::UInt8: return (float(quint8(*p)) - 128.0f) / 128.0f;
    case PcmFormat::Sample::Int16: return float(qFromUnaligned<qint16>(p)) / 32768.0f;
    case PcmFormat::Sample::Int32: return float(double(qFromUnaligned<qint32>(p)) / 2147483648.0);
    case PcmFormat::Sample::Float: return qFromUnaligned<float>(p);
    }
    return 0.0f;
}

}  // namespace

PcmConverter::PcmConverter(const PcmFormat& from, const PcmFormat& to)
    : from_(from), to_(to), passThrough_(from == to)
{
}

QByteArray PcmConverter::convert(const char* data, qsizetype bytes)
{
    const int frameBytes = from_.bytesPerFrame();
    QByteArray joined;
    if (!partial_.isEmpty()) {
        joined = partial_ + QByteArray::fromRawData(data, bytes);
        partial_.clear();
        data = joined.constData();
        bytes = joined.size();
    }
    const qsizetype whole = bytes - bytes % frameBytes;
    if (whole < bytes)
        partial_ = QByteArray(data + whole, bytes - whole);
    if (passThrough_)
        return QByteArray(data, whole);
    decode(data, whole / frameBytes);
    return produce(false);
}

QByteArray PcmConverter::finish()
{
    // A trailing partial frame is discarded at the end of the stream.
    partial_.clear();
    QByteArray out;
    if (!passThrough_)
        out = produce(true);
    buf_.clear();
    bufStart_ = inTotal_ = outIndex_ = 0;
    return out;
}

void PcmConverter::decode(const char* data, qsizetype frames)
{
    const int inCh = from_.channels;
    const int outCh = to_.channels;
    const int sampleBytes = from_.bytesPerSample();
    buf_.reserve(buf_.size() + size_t(frames) * size_t(outCh));
    // Only the first 16 input channels are read, for both averaging and mapping.
    float in[16];
    for (qsizetype f = 0; f < frames; ++f) {
        const char* frame = data + f * from_.bytesPerFrame();
        for (int c = 0; c < inCh && c < 16; ++c)
            in[c] = readSample(frame + c * sampleBytes, from_.sample);
        if (outCh == 1 && inCh > 1) {
            float sum = 0.0f;
            for (int c = 0; c < inCh && c < 16; ++c)
                sum += in[c];
            buf_.push_back(sum / float(std::min(inCh, 16)));
        } else {
            // Mono goes to every channel; otherwise channels map one to one and missing
            // ones repeat the last input channel.
            for (int c = 0; c < outCh; ++c)
                buf_.push_back(in[std::min(c, std::min(inCh, 16) - 1)]);
        }
    }
    inTotal_ += frames;
}

void PcmConverter::encode(float value, char*& out) const
{
    switch (to_.sample) {
    case PcmFormat::Sample::UInt8: {
        // Values are rounded and clamped to the type's range, so 1.0 gives 255 in 8-bit and 32767
        // in 16-bit instead of wrapping.
        const long v = std::lround(value * 128.0f) + 128;
        *out = char(quint8(std::clamp(v, 0L, 255L)));
        break;
    }
    case PcmFormat::Sample::Int16: {
        const long v = std::lround(value * 32768.0f);
        qToUnaligned<qint16>(qint16(std::clamp(v, -32768L, 32767L)), out);
        break;
    }
    case PcmFormat::Sample::Int32: {
        const double v = std::round(double(value) * 2147483648.0);
        qToUnaligned<qint32>(qint32(std::clamp(v, -2147483648.0, 2147483647.0)), out);
        break;
    }
    case PcmFormat::Sample::Float:
        qToUnaligned<float>(value, out);
        break;
    }
    out += to_.bytesPerSample();
}

QByteArray PcmConverter::produce(bool atEnd)
{
    // Output frame k sits at input position k * in / out; it needs the input frames on
    // both sides of that position, except at the very end, where the last one is held.
    const qint64 inRate = from_.sampleRate;
    const qint64 outRate = to_.sampleRate;
    const int ch = to_.channels;
    QByteArray out;
    qint64 ready = 0;
    {
        // Example, 22050 to 44100 Hz with 3 input frames: the limit is 2*44100+1 = 88201, so ready
        // counts k*22050 < 88201, which gives k = 0..4, five frames; frame 4 sits exactly on input
        // 2. At the end the limit is 3*44100, which gives k = 0..5, six frames. That is ceil(3*2),
        // and frame 5 at position 2.5 repeats input 2.
        const qint64 limit = atEnd ? inTotal_ * outRate : (inTotal_ - 1) * outRate + 1;
        // Frames k with k * inRate < limit (for the non-final case: position below the
        // last frame, or exactly on it).
        if (limit > 0)
            ready = std::max<qint64>(0, (limit + inRate - 1) / inRate - outIndex_);
    }
    out.resize(ready * to_.bytesPerFrame());
    char* w = out.data();
    for (qint64 n = 0; n < ready; ++n, ++outIndex_) {
        const qint64 num = outIndex_ * inRate;
        const qint64 idx = num / outRate;
        const float t = float(num % outRate) / float(outRate);
        const float* a = &buf_[size_t((idx - bufStart_) * ch)];
        const float* b = (idx + 1 < inTotal_) ? a + ch : a;
        for (int c = 0; c < ch; ++c)
            encode(a[c] + (b[c] - a[c]) * t, w);
    }
    // Keep only the frames that later output still needs.
    const qint64 keepFrom = std::min(inTotal_, (outIndex_ * inRate) / outRate);
    if (keepFrom > bufStart_) {
        buf_.erase(buf_.begin(), buf_.begin() + size_t((keepFrom - bufStart_) * ch));
        bufStart_ = keepFrom;
    }
    return out;
}
