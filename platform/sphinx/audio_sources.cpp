/*
 * Supplies recognition audio from a live input or from a stored buffer, always converted to the
 * decoder's 16 kHz, mono, 16-bit format. The microphone converts whatever arrives on each
 * readyRead through a converter made in start(). A recording is converted whole when it is
 * constructed, then delivered in fixed pieces on successive turns of the event loop.
 */
#include "platform/sphinx/audio_sources.h"

#include <QAudioSource>
#include <QTimer>

// 16000 samples a second times 2 bytes times 1 channel is 32000 bytes a second, so
// kRecognizerPieceBytes of 3200 is 100 ms.
PcmFormat recognizerFormat() { return PcmFormat{16000, 1, PcmFormat::Sample::Int16}; }

MicrophoneSource::MicrophoneSource(QAudioDevice device) : device_(std::move(device)) {}

MicrophoneSource::~MicrophoneSource()
{
    if (source_)
        source_->stop();
}

bool MicrophoneSource::start()
{
    if (device_.isNull())
        return false;
    const QAudioFormat format = device_.preferredFormat();
    const PcmFormat from = fromAudioFormat(format);
    // A sample rate of 0 is taken as a format that cannot be converted, and start() fails before
    // the device is opened.
    if (from.sampleRate == 0)
        return false;
    source_ = std::make_unique<QAudioSource>(device_, format);
    io_ = source_->start();
    // io_ belongs to source_, so both are cleared together and the destructor has nothing to stop.
    if (!io_ || source_->error() != QAudio::NoError) {
        source_.reset();
        io_ = nullptr;
        return false;
    }
    // The converter is made only once the device is open and before the signal is connected, so
    // readAvailable() always has one.
    converter_ = std::make_unique<PcmConverter>(from, recognizerFormat());
    connect(io_, &QIODevice::readyRead, this, &MicrophoneSource::readAvailable);
    return true;
}

void MicrophoneSource::readAvailable()
{
    const QByteArray converted = converter_->convert(io_->readAll());
    if (!converted.isEmpty())
        emit audio(converted);
}

RecordingSource::RecordingSource(const QByteArray& pcm, const PcmFormat& format)
{
    PcmConverter converter(format, recognizerFormat());
    // finish() flushes what the converter still holds, so the end of the recording is delivered
    // too.
    pcm_ = converter.convert(pcm) + converter.finish();
}

bool RecordingSource::start()
{
    // Delivery begins from the event loop rather than inside start(), so no audio is emitted
    // before start() returns.
    QTimer::singleShot(0, this, &RecordingSource::deliverNext);
    return true;
}

void RecordingSource::deliverNext()
{
    if (offset_ >= pcm_.size()) {
        emit finished();
        return;
    }
    // The last piece is shorter when the size is not a multiple of 3200: 7000 bytes go out as
    // 3200, 3200 and 600, then finished() comes on the fourth call.
    const QByteArray piece = pcm_.mid(offset_, kRecognizerPieceBytes);
    offset_ += piece.size();
    emit audio(piece);
    QTimer::singleShot(0, this, &RecordingSource::deliverNext);
}
