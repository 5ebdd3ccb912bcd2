/*
 * Plays retained PCM by converting it from the recognizer's format into the output device's
 * preferred format and streaming it to a sink from an in-memory buffer.
 */
#include "platform/sphinx/retained_audio_player.h"

#include "platform/espeak/pcm_converter.h"
#include "platform/sphinx/audio_sources.h"

#include <QAudioSink>
#include <QMediaDevices>

RetainedAudioPlayer::RetainedAudioPlayer() = default;

RetainedAudioPlayer::~RetainedAudioPlayer()
{
    if (sink_)
        sink_->stop();
}

void RetainedAudioPlayer::play(const QByteArray& pcm)
{
    // The old sink is stopped and destroyed before the buffer it reads from is closed and
    // refilled.
    if (sink_)
        sink_->stop();
    sink_.reset();
    buffer_.close();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || pcm.isEmpty())
        return;
    const QAudioFormat format = device.preferredFormat();
    const PcmFormat to = fromAudioFormat(format);
    // A device format that converts to a zero sample rate is not played.
    if (to.sampleRate == 0)
        return;
    PcmConverter converter(recognizerFormat(), to);
    buffer_.setData(converter.convert(pcm) + converter.finish());
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(&buffer_);
}
