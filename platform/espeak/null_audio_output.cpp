#include "platform/espeak/null_audio_output.h"

#include <algorithm>
#include <cmath>

NullAudioOutput::NullAudioOutput(const PcmFormat& format, double speed)
    : format_(format), bytesPerMs_(double(format.bytesPerSecond()) * speed / 1000.0)
{
    // 40 ms of wall time, like a small device buffer: enough that the 10 ms pump never
    // lets it run dry, small enough that a purge is heard at once.
    const qint64 frames = std::max<qint64>(1, qint64(40.0 * bytesPerMs_) / format.bytesPerFrame());
    capacity_ = frames * format.bytesPerFrame();
    clock_.start();
}

void NullAudioOutput::drain()
{
    const qint64 now = clock_.nsecsElapsed();
    if (!suspended_)
        buffered_ = std::max(0.0, buffered_ - double(now - lastNs_) / 1e6 * bytesPerMs_);
    lastNs_ = now;
}

qint64 NullAudioOutput::writableBytes()
{
    drain();
    if (suspended_)
        return 0;
    const qint64 free = capacity_ - qint64(std::ceil(buffered_));
    return std::max<qint64>(0, free - free % format_.bytesPerFrame());
}

void NullAudioOutput::write(const char*, qint64 bytes)
{
    drain();
    if (!suspended_)  // a stopped stream drops what it is given
        buffered_ += double(bytes);
}

qint64 NullAudioOutput::bufferedBytes()
{
    drain();
    return qint64(std::ceil(buffered_));
}

void NullAudioOutput::suspend()
{
    drain();
    suspended_ = true;
}

void NullAudioOutput::resume()
{
    drain();
    suspended_ = false;
}
