#pragma once
// Plays a result's retained audio (16 kHz 16-bit mono) on the default sound output, in the
// device's preferred format. Without an output device nothing is played.

#include <QBuffer>
#include <QByteArray>
#include <memory>

class QAudioSink;

class RetainedAudioPlayer {
public:
    RetainedAudioPlayer();
    ~RetainedAudioPlayer();
    // Replaces whatever is playing.
    void play(const QByteArray& pcm);

private:
    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
};
