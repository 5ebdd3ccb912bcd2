// The audio thread's pump over the speech queue, run on this thread: the test stands in
// for the synthesizer and hands the queue audio with its events; the output is a null
// output ten times faster than real time that notes when it is suspended and resumed.
#include "platform/espeak/audio_pump.h"
#include "platform/espeak/null_audio_output.h"
#include "platform/espeak/speech_queue.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

const PcmFormat kDevice{48000, 2, PcmFormat::Sample::Int16};
constexpr double kSpeed = 10.0;
constexpr qint64 kFramesPerMs = 48;

class LoggedOutput : public NullAudioOutput {
public:
    LoggedOutput() : NullAudioOutput(kDevice, kSpeed) {}

    void write(const char* data, qint64 bytes) override
    {
        if (suspended())
            writtenWhileSuspended += bytes;
        else
            written += bytes;
        if (log.isEmpty() || log.last() != QLatin1String("write"))
            log << QStringLiteral("write");
        NullAudioOutput::write(data, bytes);
    }
    void suspend() override
    {
        log << QStringLiteral("suspend");
        NullAudioOutput::suspend();
    }
    void resume() override
    {
        log << QStringLiteral("resume");
        NullAudioOutput::resume();
    }
    qint64 played() { return written - bufferedBytes(); }

    QStringList log;  // "write" once for each run of writes
    qint64 written = 0;
    qint64 writtenWhileSuspended = 0;
};

// An event as it arrived, with how much of the output had played by then.
struct Heard {
    VoiceEvent::Kind kind;
    qint64 playedFrames;
};

class AudioPumpTest : public ::testing::Test {
protected:
    void start(int idleBeforeSuspendMs)
    {
        pump = std::make_unique<AudioPump>(
            [this] {
                auto o = std::make_unique<LoggedOutput>();
                output = o.get();
                return o;
            },
            idleBeforeSuspendMs);
        pump->openOutput();
        pump->attach(queue);
        queue->setWakeUp([this] { QMetaObject::invokeMethod(pump.get(), &AudioPump::wake, Qt::QueuedConnection); });
        channel = queue->open(&context, [this](const VoiceEvent& e) {
            heard.push_back(Heard{e.kind, output->played() / kDevice.bytesPerFrame()});
        });
    }
    void TearDown() override
    {
        queue->stop();
        pump->shutdown();
    }

    // Speaks a text whose audio lasts `ms`: a sentence from its start and a viseme halfway.
    void speak(int ms)
    {
        SpeechRequest request;
        request.text = QStringLiteral("Good morning.");
        request.voiceName = "English (America)";
        request.voiceFormat = kDevice;
        queue->speak(channel, request);
        const std::optional<SynthJob> job = queue->takeJob();
        ASSERT_TRUE(job);
        const qint64 frames = ms * kFramesPerMs;
        std::vector<StreamEvent> events{{StreamEvent::Kind::Sentence, 0, 1, 1},
                                        {StreamEvent::Kind::Viseme, frames / 2, 5, 0}};
        queue->append(*job, QByteArray(frames * kDevice.bytesPerFrame(), '\0'), events);
        queue->finishText(*job, QByteArray());
    }

    // Waits for the end of a text of `ms` and checks its events: in order, each once its
    // audio has played.
    void expectHeardInOrder(int ms)
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return heard.size() == 3; }, 10000));
        EXPECT_EQ(heard[0].kind, VoiceEvent::Kind::Sentence);
        EXPECT_EQ(heard[1].kind, VoiceEvent::Kind::Viseme);
        EXPECT_GE(heard[1].playedFrames, ms * kFramesPerMs / 2);
        EXPECT_EQ(heard[2].kind, VoiceEvent::Kind::EndStream);
        EXPECT_GE(heard[2].playedFrames, ms * kFramesPerMs);
        heard.clear();
    }

    std::shared_ptr<SpeechQueue> queue = std::make_shared<SpeechQueue>(kDevice);
    QObject context;
    std::unique_ptr<AudioPump> pump;
    LoggedOutput* output = nullptr;
    std::shared_ptr<VoiceChannel> channel;
    std::vector<Heard> heard;
};

TEST_F(AudioPumpTest, TheOutputIsSuspendedOnceAllHasPlayedAndResumedBeforeTheNextTextIsWritten)
{
    start(0);
    speak(600);
    expectHeardInOrder(600);
    ASSERT_TRUE(QTest::qWaitFor([this] { return output->suspended(); }, 5000));
    EXPECT_EQ(output->log, (QStringList{"write", "suspend"}));
    EXPECT_EQ(output->played(), 600 * kFramesPerMs * kDevice.bytesPerFrame());

    speak(400);
    expectHeardInOrder(400);
    ASSERT_TRUE(QTest::qWaitFor([this] { return output->suspended(); }, 5000));
    EXPECT_EQ(output->log, (QStringList{"write", "suspend", "resume", "write", "suspend"}));
    EXPECT_EQ(output->writtenWhileSuspended, 0);
    EXPECT_EQ(output->played(), 1000 * kFramesPerMs * kDevice.bytesPerFrame());
}

TEST_F(AudioPumpTest, ATextWithinTheIdleTimeFindsTheOutputRunning)
{
    start(60000);
    speak(300);
    expectHeardInOrder(300);
    speak(300);
    expectHeardInOrder(300);
    EXPECT_EQ(output->log, QStringList{"write"});
    EXPECT_FALSE(output->suspended());
}

}  // namespace
