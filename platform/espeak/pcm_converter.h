#pragma once
// Converts a stream of linear PCM from one layout to another, chunk by chunk: sample rate
// (linear interpolation), channel count (mono is copied to every channel, several channels
// are averaged into mono) and sample type. n input frames at rate a give ceil(n * b / a)
// output frames at rate b, however the input is cut into chunks.

#include "platform/espeak/pcm_format.h"

#include <QByteArray>
#include <vector>

class PcmConverter {
public:
    PcmConverter(const PcmFormat& from, const PcmFormat& to);

    // Converts the next chunk; output frames that still need later input are held back.
    QByteArray convert(const char* data, qsizetype bytes);
    QByteArray convert(const QByteArray& data) { return convert(data.constData(), data.size()); }
    // The held-back frames at the end of the stream; the converter then starts afresh.
    QByteArray finish();

private:
    void decode(const char* data, qsizetype frames);
    QByteArray produce(bool atEnd);
    void encode(float value, char*& out) const;

    PcmFormat from_;
    PcmFormat to_;
    bool passThrough_;
    QByteArray partial_;      // bytes of an input frame cut by the chunk boundary
    std::vector<float> buf_;  // input frames with to_.channels values each, from bufStart_
    qint64 bufStart_ = 0;     // input index of buf_'s first frame
    qint64 inTotal_ = 0;      // input frames received
    qint64 outIndex_ = 0;     // next output frame
};
