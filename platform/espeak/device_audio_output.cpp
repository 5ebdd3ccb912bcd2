/*
 * Wraps a QAudioSink so that each data call first checks failed(). After the first device error,
 * every call goes to a NullAudioOutput in the same format, which keeps the timing of speech going
 * without sound.
 */
#include "platform/espeak/device_audio_output.h"

#include <QAudioSink>
#include <QDebug>
#include <algorithm>

DeviceAudioOutput::DeviceAudioOutput(const QAudioDevice& device)
{
    format_ = PcmFormat{48000, 2, PcmFormat::Sample::Int16};
    // The default format is kept unless the device refuses it and also reports a preferred format
    // with a positive rate. A refused default with no usable preferred format stays as it is.
    if (!device.isFormatSupported(toAudioFormat(format_))) {
        const PcmFormat preferred = fromAudioFormat(device.preferredFormat());
        if (preferred.sampleRate > 0)
            format_ = preferred;
    }
    sink_ = std::make_unique<QAudioSink>(device, toAudioFormat(format_));
    // 100 ms: what is buffered still plays after a purge or a pause.
    sink_->setBufferSize(qsizetype(format_.bytesPerSecond() / 10));
    io_ = sink_->start();
    // Checked at once, so a sink that fails to start switches to the fallback before the first
    // write.
    failed();
}

DeviceAudioOutput::~DeviceAudioOutput()
{
    if (sink_)
        sink_->stop();
}

bool DeviceAudioOutput::failed()
{
    if (fallback_)
        return true;
    const QAudio::Error e = sink_->error();
    // An underrun only means the buffer ran dry between writes, so it does not count as a failure.
    if (io_ && (e == QAudio::NoError || e == QAudio::UnderrunError))
        return false;
    qWarning() << "speech: audio device failed, going on without sound:" << e;
    sink_->stop();
    io_ = nullptr;
    fallback_ = std::make_unique<NullAudioOutput>(format_);
    return true;
}

qint64 DeviceAudioOutput::writableBytes()
{
    if (failed())
        return fallback_->writableBytes();
    const qint64 free = sink_->bytesFree();
    // Rounded down to whole frames so that a write never splits a frame; with 4-byte frames, 1003
    // free bytes give 1000.
    return std::max<qint64>(0, free - free % format_.bytesPerFrame());
}

void DeviceAudioOutput::write(const char* data, qint64 bytes)
{
    if (failed()) {
        fallback_->write(data, bytes);
        return;
    }
    qint64 done = 0;
    while (done < bytes) {
        const qint64 n = io_->write(data + done, bytes - done);
        // A count of zero or less means the device takes nothing more now, so the loop stops
        // instead of spinning.
        if (n <= 0)
            break;
        done += n;
    }
    // Whatever the device did not take counts as played, so the stream still ends.
}

qint64 DeviceAudioOutput::bufferedBytes()
{
    if (failed())
        return fallback_->bufferedBytes();
    return std::max<qint64>(0, sink_->bufferSize() - sink_->bytesFree());
}

void DeviceAudioOutput::suspend()
{
    if (fallback_)
        fallback_->suspend();
    else
        sink_->suspend();
}

void DeviceAudioOutput::resume()
{
    if (fallback_)
        fallback_->resume();
    else
        sink_->resume();
}
