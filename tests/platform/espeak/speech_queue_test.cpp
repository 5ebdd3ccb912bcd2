// The speech queue with the real synthesizer, played by this thread into a null output
// ten times faster than real time: how much audio it holds for a long sentence, and the
// events of a long sentence that is paused while another voice speaks.
#include "platform/espeak/espeak_synthesizer.h"
#include "platform/espeak/null_audio_output.h"
#include "platform/espeak/pcm_format.h"
#include "platform/espeak/speech_queue.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const PcmFormat kDevice{48000, 2, PcmFormat::Sample::Int16};
constexpr double kSpeed = 10.0;
// The synthesizer keeps about three seconds ahead; a chunk of espeak-ng's and the output's
// own buffer come on top.
constexpr qint64 kHeldBound = 4 * 48000 * 4;

// One line with no full stop: a single sentence of several minutes.
QString longSentence(int length)
{
    QString text;
    while (text.size() < length)
        text += QStringLiteral("and the boy walked along the river with his grandfather ");
    text.truncate(length);
    return text;
}

class SpeechQueueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        queue = std::make_shared<SpeechQueue>(kDevice);
        synthesizer = new EspeakSynthesizer(queue, QString());
        ASSERT_FALSE(synthesizer->start().isEmpty());
    }
    static void TearDownTestSuite()
    {
        delete synthesizer;
        synthesizer = nullptr;
        queue.reset();
    }

    struct Voice {
        std::shared_ptr<VoiceChannel> channel;
        std::vector<VoiceEvent> events;
        int count(VoiceEvent::Kind kind) const
        {
            return int(std::count_if(events.begin(), events.end(), [kind](const VoiceEvent& e) { return e.kind == kind; }));
        }
        QList<int> visemes() const
        {
            QList<int> shapes;
            for (const VoiceEvent& e : events)
                if (e.kind == VoiceEvent::Kind::Viseme)
                    shapes << e.value;
            return shapes;
        }
    };

    std::unique_ptr<Voice> open()
    {
        auto v = std::make_unique<Voice>();
        Voice* raw = v.get();
        v->channel = queue->open(&context, [raw](const VoiceEvent& e) { raw->events.push_back(e); });
        return v;
    }
    void speak(Voice& v, const QString& text)
    {
        SpeechRequest request;
        request.text = text;
        request.voiceName = "English (America)";
        request.latinOnly = true;
        request.voiceFormat = kDevice;
        queue->speak(v.channel, request);
    }

    // Plays as the audio thread does, noting the most audio held, until the condition holds.
    bool playUntil(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(
            [&] {
                queue->play(output);
                mostHeld = std::max(mostHeld, queue->heldAudioBytes());
                return condition();
            },
            30000);
    }

    void TearDown() override
    {
        for (Voice* v : {first.get(), second.get(), third.get()})
            queue->close(*v->channel);
        playUntil([] { return queue->synthesizerWaiting(); });
    }

    static std::shared_ptr<SpeechQueue> queue;
    static EspeakSynthesizer* synthesizer;
    QObject context;
    NullAudioOutput output{kDevice, kSpeed};
    qint64 mostHeld = 0;
    std::unique_ptr<Voice> first = open();
    std::unique_ptr<Voice> second = open();
    std::unique_ptr<Voice> third = open();
};

std::shared_ptr<SpeechQueue> SpeechQueueTest::queue;
EspeakSynthesizer* SpeechQueueTest::synthesizer = nullptr;

TEST_F(SpeechQueueTest, ALongSentenceHoldsAFewSecondsOfAudioUntilPurged)
{
    const QString text = longSentence(5000);  // about four minutes of speech
    speak(*first, text);
    // Its sentence event comes as it is heard, with the whole line as its length.
    ASSERT_TRUE(playUntil([&] { return !first->events.empty(); }));
    EXPECT_EQ(first->events[0].kind, VoiceEvent::Kind::Sentence);
    EXPECT_EQ(first->events[0].value, 0);
    EXPECT_EQ(first->events[0].length, text.trimmed().size());
    ASSERT_TRUE(playUntil([&] { return queue->synthesizerWaiting(); }));
    EXPECT_GT(queue->heldAudioBytes(), 0);

    // Twenty seconds of speech: synthesis keeps up, a few seconds ahead.
    ASSERT_TRUE(playUntil([&] { return first->count(VoiceEvent::Kind::Viseme) >= 200; }));
    EXPECT_LE(mostHeld, kHeldBound);

    queue->purge(*first->channel);
    EXPECT_EQ(queue->heldAudioBytes(), 0);
    ASSERT_TRUE(playUntil([] { return queue->synthesizerWaiting(); }));
    EXPECT_EQ(queue->heldAudioBytes(), 0);
    EXPECT_EQ(first->count(VoiceEvent::Kind::EndStream), 0);
}

TEST_F(SpeechQueueTest, APausedLongSentenceLetsAnotherVoiceSpeakAndGoesOnWhereItWas)
{
    const QString text = longSentence(3000);
    // What the sentence's first visemes are when nothing interrupts it.
    speak(*third, text);
    ASSERT_TRUE(playUntil([&] { return third->visemes().size() >= 150; }));
    const QList<int> uninterrupted = third->visemes().mid(0, 150);
    queue->purge(*third->channel);

    speak(*first, text);
    ASSERT_TRUE(playUntil([&] { return first->count(VoiceEvent::Kind::Viseme) >= 20 && queue->synthesizerWaiting(); }));
    queue->setPaused(*first->channel, true);
    speak(*second, QStringLiteral("Meanwhile."));
    ASSERT_TRUE(playUntil([&] { return second->count(VoiceEvent::Kind::EndStream) == 1; }));
    EXPECT_EQ(second->events[0].kind, VoiceEvent::Kind::Sentence);

    queue->setPaused(*first->channel, false);
    ASSERT_TRUE(playUntil([&] { return first->visemes().size() >= 150; }));
    EXPECT_EQ(first->visemes().mid(0, 150), uninterrupted);
    EXPECT_EQ(first->count(VoiceEvent::Kind::Sentence), 1);
    EXPECT_LE(mostHeld, kHeldBound);
}

}  // namespace
