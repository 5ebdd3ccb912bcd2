#pragma once
// Where a recognition stream's audio comes from: the microphone, or a recording fed
// through the same path (tests). A source is made, used and destroyed on the decoder
// thread, and hands on its audio as 16 kHz 16-bit mono whatever the input's own format.

#include "platform/espeak/pcm_converter.h"
#include "platform/espeak/pcm_format.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QObject>
#include <memory>

class QAudioSource;
class QIODevice;

// The decoder's format, and the pieces it decodes: 100 ms.
PcmFormat recognizerFormat();
constexpr qsizetype kRecognizerPieceBytes = 3200;

class RecoAudioSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts delivering audio; false when the input cannot be opened.
    virtual bool start() = 0;

signals:
    void audio(const QByteArray& pcm);
    // The input ran out by itself (the end of a recording); no audio follows.
    void finished();
};

// A sound input device through Qt Multimedia, in the device's preferred format.
class MicrophoneSource : public RecoAudioSource {
    Q_OBJECT
public:
    explicit MicrophoneSource(QAudioDevice device);
    ~MicrophoneSource() override;
    bool start() override;

private:
    void readAvailable();

    QAudioDevice device_;
    std::unique_ptr<QAudioSource> source_;
    QIODevice* io_ = nullptr;
    std::unique_ptr<PcmConverter> converter_;
};

// Recorded audio in any linear PCM format, delivered 100 ms at a time, one piece per
// turn of the thread's event loop (as fast as the decoder takes it).
class RecordingSource : public RecoAudioSource {
    Q_OBJECT
public:
    RecordingSource(const QByteArray& pcm, const PcmFormat& format);
    bool start() override;

private:
    void deliverNext();

    QByteArray pcm_;  // already in the decoder's format
    qsizetype offset_ = 0;
};
