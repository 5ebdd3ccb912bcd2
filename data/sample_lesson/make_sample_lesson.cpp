// Makes the sample lesson shipped in "录音": our own text spoken paragraph by paragraph by
// the program's English voice into a WAV file, and its sync text, whose marks are where
// each paragraph's sound begins in that file (measured from the rendering).
//
//   make_sample_lesson <out.wav> <out.txt>
//
// scripts/make-sample-lesson runs it and encodes the WAV as MP3.
#include "platform/espeak/audio_output.h"
#include "platform/espeak/espeak_voice_engine.h"
#include "platform/runtime/text_file.h"
#include "platform/voice.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <mutex>

namespace {

const char* const kParagraphs[] = {
    "Welcome to Tovik. This short lesson shows how the text follows the sound.",
    "Listen to each paragraph. The coloured bar above the text shows where you are, and the small "
    "marker moves along it every second.",
    "Click on the bar to jump to a paragraph. Choose repeat by paragraph in the repeat menu, and each "
    "paragraph is played three times before the next one begins.",
    "For your own recordings, keep the text beside the audio with the same name, and insert a sync "
    "point where each paragraph begins.",
    "Thank you for listening. Now it is your turn to read aloud.",
};

// Silence between two paragraphs.
constexpr int kGapMs = 900;

// Keeps everything the voice plays; nothing is buffered, so each stream ends as soon as
// its last sample has been written.
struct Recording {
    std::mutex lock;
    QByteArray pcm;
};

class RecordingOutput : public AudioOutput {
public:
    explicit RecordingOutput(Recording& r) : r_(r) {}
    PcmFormat format() const override { return PcmFormat{22050, 1, PcmFormat::Sample::Int16}; }
    qint64 writableBytes() override { return 1 << 20; }
    void write(const char* data, qint64 bytes) override
    {
        std::lock_guard<std::mutex> hold(r_.lock);
        r_.pcm.append(data, bytes);
    }
    qint64 bufferedBytes() override { return 0; }
    // No stream to stop: silence between texts is not recorded either way.
    void suspend() override {}
    void resume() override {}

private:
    Recording& r_;
};

QByteArray wavFile(const QByteArray& pcm, const PcmFormat& f)
{
    auto le32 = [](QByteArray& b, quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    auto le16 = [](QByteArray& b, quint16 v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    QByteArray w("RIFF");
    le32(w, 36 + quint32(pcm.size()));
    w.append("WAVEfmt ");
    le32(w, 16);
    le16(w, 1);
    le16(w, quint16(f.channels));
    le32(w, quint32(f.sampleRate));
    le32(w, quint32(f.bytesPerSecond()));
    le16(w, quint16(f.bytesPerFrame()));
    le16(w, 16);
    w.append("data");
    le32(w, quint32(pcm.size()));
    return w + pcm;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sample_lesson <out.wav> <out.txt>\n");
        return 2;
    }
    Recording recording;
    EspeakEngineOptions options;
    options.makeOutput = [&recording] { return std::make_unique<RecordingOutput>(recording); };
    EspeakVoiceEngine engine(options);
    std::unique_ptr<IVoice> voice = engine.createVoice();
    voice->setRate(-2);  // a little slower, for learners

    const PcmFormat format = RecordingOutput(recording).format();
    const qint64 bytesPerMs = format.bytesPerSecond() / 1000;
    QByteArray lesson;
    QString syncText;
    for (const char* paragraph : kParagraphs) {
        QEventLoop done;
        QObject::connect(voice.get(), &IVoice::endStream, &done, &QEventLoop::quit);
        QTimer::singleShot(60000, &done, &QEventLoop::quit);
        {
            std::lock_guard<std::mutex> hold(recording.lock);
            recording.pcm.clear();
        }
        voice->speak(QString::fromUtf8(paragraph));
        done.exec();
        QByteArray spoken;
        {
            std::lock_guard<std::mutex> hold(recording.lock);
            spoken = recording.pcm;
        }
        if (spoken.isEmpty()) {
            std::fprintf(stderr, "the voice rendered nothing\n");
            return 1;
        }
        if (!lesson.isEmpty())
            lesson.append(QByteArray(kGapMs * bytesPerMs, '\0'));
        // The paragraph begins where its sound begins in the file.
        syncText += QStringLiteral("<同步点===%1>").arg(lesson.size() / bytesPerMs) + QString::fromUtf8(paragraph) +
                    QStringLiteral("\r\n");
        lesson.append(spoken);
    }
    lesson.append(QByteArray(kGapMs * bytesPerMs, '\0'));
    QFile wav(QString::fromLocal8Bit(argv[1]));
    if (!wav.open(QIODevice::WriteOnly) || wav.write(wavFile(lesson, format)) < 0)
        return 1;
    wav.close();
    textfile::writeText(QString::fromLocal8Bit(argv[2]), syncText);
    std::printf("%lld ms\n", static_cast<long long>(lesson.size() / bytesPerMs));
    return 0;
}
