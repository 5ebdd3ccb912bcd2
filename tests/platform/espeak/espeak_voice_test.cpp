// Voices on the real espeak-ng, playing into a null output that runs ten times faster
// than real time.
#include "platform/espeak/espeak_voice_engine.h"
#include "platform/espeak/null_audio_output.h"

#include "platform/runtime/vb_error.h"

#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

namespace {

constexpr double kSpeed = 10.0;

// Counts what the voices hand to the output, to compare how long texts sound.
std::atomic<qint64> bytesWritten{0};

// Every output that makeOutput builds adds to the one counter above, so the tests read it before
// and after a single speak and compare the difference, never its absolute value.
class CountingOutput : public NullAudioOutput {
public:
    // 48000 Hz, two channels and 16-bit samples give four bytes per frame, the figure
    // secondsWritten divides by.
    CountingOutput() : NullAudioOutput(PcmFormat{48000, 2, PcmFormat::Sample::Int16}, kSpeed) {}
    void write(const char* data, qint64 bytes) override
    {
        bytesWritten += bytes;
        NullAudioOutput::write(data, bytes);
    }
};

double secondsWritten(qint64 bytes)
{
    // One second is 48000 frames of 4 bytes, 192000 bytes; 96000 bytes written gives 0.5 s.
    return double(bytes) / (48000.0 * 4.0);
}

// Everything the voices report, in the order it arrives.
struct EventLog {
    QStringList entries;  // "<who> end|sentence <pos> <len>"
    // Visemes are kept out of entries, so the exact comparisons of entries do not depend on how
    // many mouth shapes arrive.
    QList<int> visemes;

    void watch(IVoice& v, const QString& who)
    {
        // The voice is the context object of each connection, so the connections end when the
        // voice is destroyed; the stream number every signal carries is ignored.
        QObject::connect(&v, &IVoice::endStream, &v, [this, who](int) { entries << who + " end"; });
        QObject::connect(&v, &IVoice::sentence, &v, [this, who](int, int pos, int len) {
            entries << QStringLiteral("%1 sentence %2 %3").arg(who).arg(pos).arg(len);
        });
        QObject::connect(&v, &IVoice::viseme, &v, [this](int, int shape) { visemes << shape; });
    }
    int count(const QString& entry) const { return int(entries.count(entry)); }
    // Returns the first entry that starts with prefix, or -1 if none does; callers end the prefix
    // with a space so that position 49 does not also match 490.
    int indexOf(const QString& prefix) const
    {
        for (int i = 0; i < entries.size(); ++i)
            if (entries[i].startsWith(prefix))
                return i;
        return -1;
    }
};

// QTest::qWaitFor processes events while it polls, so connected lambdas can run during the wait;
// it returns false if the condition still fails after ms milliseconds.
bool waitUntil(const std::function<bool()>& condition, int ms = 15000)
{
    return QTest::qWaitFor(condition, ms);
}

class EspeakVoiceTest : public ::testing::Test {
protected:
    // One engine serves every test in the suite, and OnlyOneEngineRunsAtATime relies on it still
    // being alive when a second engine tries to start.
    static void SetUpTestSuite()
    {
        EspeakEngineOptions options;
        options.makeOutput = [] { return std::make_unique<CountingOutput>(); };
        engine = new EspeakVoiceEngine(options);
        // As the programs start it: the first test's voice is asked for at once.
        engine->startInBackground();
    }
    static void TearDownTestSuite()
    {
        delete engine;
        engine = nullptr;
    }

    // A voice with the first voice whose description starts with `prefix`.
    static std::unique_ptr<IVoice> voice(const QString& prefix)
    {
        // When no description matches, a failure is recorded but the voice is returned with its
        // default voice, so the test goes on.
        auto v = engine->createVoice();
        const QStringList names = v->voices();
        for (int i = 0; i < names.size(); ++i) {
            if (names[i].startsWith(prefix)) {
                // setVoice takes the index into the list that voices() returned.
                v->setVoice(i);
                return v;
            }
        }
        ADD_FAILURE() << "no voice " << prefix.toStdString();
        return v;
    }

    // Polls the running state rather than waiting for an end signal, so it needs no EventLog.
    static bool waitDone(IVoice& v) { return waitUntil([&] { return v.runningState() == kVoiceDone; }); }

    static EspeakVoiceEngine* engine;
};

EspeakVoiceEngine* EspeakVoiceTest::engine = nullptr;

TEST_F(EspeakVoiceTest, ListsEnglishVoicesFirstThenChineseOnesThatLoad)
{
    const QStringList names = engine->createVoice()->voices();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.first(), QStringLiteral("English (Great Britain)"));  // espeak-ng's default, a new voice's
    // indexOf returns -1 when the name is missing, so requiring at least 1 checks both that it is
    // present and that an English voice comes before it.
    const qsizetype firstChinese = names.indexOf(QStringLiteral("Chinese (Mandarin, latin as Pinyin)"));
    EXPECT_GE(firstChinese, 1);
    EXPECT_TRUE(names.contains(QStringLiteral("English (America)")));
    EXPECT_TRUE(names.contains(QStringLiteral("English (Great Britain)")));
    EXPECT_TRUE(names.contains(QStringLiteral("Chinese (Mandarin, latin as English)")));
    // Once any Chinese name has been seen, every later name must be Chinese: English, English,
    // Chinese passes, while Chinese, English fails.
    bool seenChinese = false;
    for (const QString& n : names) {
        EXPECT_TRUE(n.startsWith(QLatin1String("English")) || n.contains(QLatin1String("Chinese")))
            << n.toStdString();
        if (n.contains(QLatin1String("Chinese")))
            seenChinese = true;
        else
            EXPECT_FALSE(seenChinese) << "English voice after a Chinese one: " << n.toStdString();
        // Voices that need MBROLA are not installed and must not be offered.
        EXPECT_FALSE(n.contains(QLatin1String("mb"))) << n.toStdString();
    }
}

TEST_F(EspeakVoiceTest, NewVoiceIsDoneAndSpeakingVoiceBecomesDoneWithOneEndOfStream)
{
    auto v = voice(QStringLiteral("English (America)"));
    EXPECT_EQ(v->runningState(), kVoiceDone);
    EventLog log;
    log.watch(*v, QStringLiteral("en"));

    // CRLF counts as two UTF-16 units: "Hello there." covers 0 to 11, the line break takes 12 and
    // 13, and "How are you today?" starts at 14 and is 18 long.
    const QString text = QStringLiteral("Hello there.\r\nHow are you today?");
    const int stream = v->speak(text);
    // Stream numbers count per voice from 1; the second speak below returns 2.
    EXPECT_EQ(stream, 1);
    EXPECT_EQ(v->runningState(), kVoiceSpeaking);
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("en end")) == 1; }));
    EXPECT_EQ(v->runningState(), kVoiceDone);
    // At ten times real speed, 200 ms covers two seconds of speech.
    QTest::qWait(200);  // nothing more may follow
    EXPECT_EQ(log.entries, (QStringList{QStringLiteral("en sentence 0 12"),
                                        QStringLiteral("en sentence 14 18"), QStringLiteral("en end")}));
    ASSERT_FALSE(log.visemes.isEmpty());
    for (int shape : log.visemes)
        EXPECT_TRUE(shape >= 0 && shape <= 21) << shape;
    EXPECT_GT(log.visemes.count(21) + log.visemes.count(19) + log.visemes.count(6), 0)
        << "the mouth never moved";
    EXPECT_EQ(v->speak(QStringLiteral("Again.")), 2);
    ASSERT_TRUE(waitDone(*v));
}

TEST_F(EspeakVoiceTest, SentencePositionsCountInTheCallersUtf16Text)
{
    auto v = voice(QStringLiteral("Chinese (Mandarin, latin as Pinyin)"));
    EventLog log;
    log.watch(*v, QStringLiteral("cn"));
    // A character outside the basic plane takes two UTF-16 units; a control character and
    // line breaks keep their places.
    const QString text = QStringLiteral("你好。\U00020000我是\x01学生！\r\n\r\n谢谢");
    v->speak(text);
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("cn end")) == 1; }));
    EXPECT_EQ(log.entries, (QStringList{QStringLiteral("cn sentence 0 3"), QStringLiteral("cn sentence 3 8"),
                                        QStringLiteral("cn sentence 15 2"), QStringLiteral("cn end")}));
}

TEST_F(EspeakVoiceTest, EnglishVoicePassesOverChineseInSilence)
{
    auto v = voice(QStringLiteral("English (America)"));
    EventLog log;
    log.watch(*v, QStringLiteral("en"));

    const qint64 before = bytesWritten;
    v->speak(QStringLiteral("Good morning, class."));
    ASSERT_TRUE(waitDone(*v));
    const double plain = secondsWritten(bytesWritten - before);

    const qint64 before2 = bytesWritten;
    // The Chinese characters stay in the counted text, so the one sentence spans the whole of
    // mixed, including them.
    const QString mixed = QStringLiteral("Good 早上好同学们 morning, class.");
    v->speak(mixed);
    ASSERT_TRUE(waitDone(*v));
    const double withChinese = secondsWritten(bytesWritten - before2);

    // Named one by one, the six characters would add seconds.
    EXPECT_LT(withChinese, plain + 0.6) << plain << " s against " << withChinese << " s";
    // mid(2) skips the sentence and end entries of the first, plain speak.
    EXPECT_EQ(log.entries.mid(2), (QStringList{QStringLiteral("en sentence 0 %1").arg(mixed.size()),
                                               QStringLiteral("en end")}));
}

TEST_F(EspeakVoiceTest, TextIsDataNotMarkup)
{
    auto v = voice(QStringLiteral("English (America)"));
    EventLog log;
    log.watch(*v, QStringLiteral("en"));
    // Read as markup, this would hold a nine-second pause.
    const QString text = QStringLiteral("One <break time=\"9s\"/> two.");
    const qint64 before = bytesWritten;
    v->speak(text);
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("en end")) == 1; }));
    // Five seconds is less than the pause alone would last if the tag were obeyed.
    EXPECT_LT(secondsWritten(bytesWritten - before), 5.0);
    // The tag's characters belong to the sentence, so its length is the whole text's.
    EXPECT_EQ(log.entries.first(), QStringLiteral("en sentence 0 %1").arg(text.size()));
}

TEST_F(EspeakVoiceTest, EnglishGivenFirstIsHeardBeforeChinese)
{
    auto en = voice(QStringLiteral("English (America)"));
    auto cn = voice(QStringLiteral("Chinese (Mandarin, latin as Pinyin)"));
    EventLog log;
    log.watch(*en, QStringLiteral("en"));
    log.watch(*cn, QStringLiteral("cn"));

    en->speak(QStringLiteral("This is the English sentence."));
    cn->speak(QStringLiteral("这是中文句子。"));
    // The Chinese voice counts as speaking while it waits behind the English one.
    EXPECT_EQ(cn->runningState(), kVoiceSpeaking);
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("cn end")) == 1; }));
    EXPECT_EQ(log.entries, (QStringList{QStringLiteral("en sentence 0 29"), QStringLiteral("en end"),
                                        QStringLiteral("cn sentence 0 7"), QStringLiteral("cn end")}));
    EXPECT_EQ(en->runningState(), kVoiceDone);
}

TEST_F(EspeakVoiceTest, PurgeSilencesOnlyItsOwnVoiceWithoutEndOfStream)
{
    auto en = voice(QStringLiteral("English (America)"));
    auto cn = voice(QStringLiteral("Chinese (Mandarin, latin as Pinyin)"));
    EventLog log;
    log.watch(*en, QStringLiteral("en"));
    log.watch(*cn, QStringLiteral("cn"));

    en->speak(QStringLiteral("The first sentence is long enough to be cut. The second one is never heard."));
    en->speak(QStringLiteral("Nor is this queued one."));
    cn->speak(QStringLiteral("中文还在读。"));
    // 44 is the length of "The first sentence is long enough to be cut.", so the purge comes while
    // the first sentence is being heard.
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("en sentence 0 44")) == 1; }));
    en->purge();
    EXPECT_EQ(en->runningState(), kVoiceDone);
    EXPECT_EQ(cn->runningState(), kVoiceSpeaking);
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("cn end")) == 1; }));
    QTest::qWait(100);
    // The exact list shows that the purge dropped both the rest of the first text and the queued
    // text, and that no "en end" followed.
    EXPECT_EQ(log.entries, (QStringList{QStringLiteral("en sentence 0 44"), QStringLiteral("cn sentence 0 6"),
                                        QStringLiteral("cn end")}));

    // Purging an idle voice does nothing; speaking with the purge flag starts afresh.
    cn->purge();
    // The purge does not reset the numbering: en has already been given streams 1 and 2.
    EXPECT_EQ(en->speak(QStringLiteral("Fresh start."), kSpeakAsync | kSpeakPurgeBeforeSpeak), 3);
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("en end")) == 1; }));
}

TEST_F(EspeakVoiceTest, PauseHoldsTheVoiceUntilResumeAndPurgeKeepsThePause)
{
    auto v = voice(QStringLiteral("English (America)"));
    EventLog log;
    log.watch(*v, QStringLiteral("en"));

    v->speak(QStringLiteral("One. Two. Three. Four. Five. Six."));
    ASSERT_TRUE(waitUntil([&] { return !log.entries.isEmpty(); }));
    v->pause();
    QTest::qWait(100);  // whatever was on its way has arrived
    const QStringList atPause = log.entries;
    const qint64 bytesAtPause = bytesWritten;
    QTest::qWait(500);  // five seconds of speech at this speed
    EXPECT_EQ(log.entries, atPause);
    EXPECT_EQ(bytesWritten, bytesAtPause) << "sound flowed while paused";
    EXPECT_EQ(v->runningState(), kVoiceSpeaking);

    // Another voice may use the output meanwhile.
    auto other = voice(QStringLiteral("English (Great Britain)"));
    other->speak(QStringLiteral("Meanwhile."));
    ASSERT_TRUE(waitDone(*other));

    v->resume();
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("en end")) == 1; }));
    // All six sentences are heard across the pause, none lost or repeated.
    EXPECT_EQ(log.entries.filter(QStringLiteral("sentence")).size(), 6);

    // A purge empties the voice but leaves it paused: new text waits for resume.
    v->pause();
    v->purge();
    v->speak(QStringLiteral("Waiting."));
    QTest::qWait(300);
    EXPECT_EQ(v->runningState(), kVoiceSpeaking);
    EXPECT_EQ(log.count(QStringLiteral("en end")), 1);
    v->resume();
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("en end")) == 2; }));
}

TEST_F(EspeakVoiceTest, SkipMovesBySentencesFromTheOneBeingSpoken)
{
    auto v = voice(QStringLiteral("English (America)"));
    EventLog log;
    log.watch(*v, QStringLiteral("en"));
    const QString text = QStringLiteral(
        "Sentence one is here and it goes on for a while. Sentence two is here and it goes on too. "
        "Sentence three is here and it goes on too. Sentence four is here and it goes on too. "
        "Sentence five is the last one here.");
    // Each start ends with a space so that a position cannot match a longer number that begins
    // with the same digits.
    const QStringList starts{QStringLiteral("en sentence 0 "), QStringLiteral("en sentence 49 "),
                             QStringLiteral("en sentence 90 "), QStringLiteral("en sentence 133 "),
                             QStringLiteral("en sentence 175 ")};
    bool skipped = false;
    // Runs only on the first sentence signal, after log.watch has recorded it, because skipped is
    // set on the first call.
    QObject::connect(v.get(), &IVoice::sentence, v.get(), [&](int, int pos, int) {
        if (skipped)
            return;
        skipped = true;
        EXPECT_EQ(pos, 0);
        v->skipSentences(2);  // from sentence one to sentence three
    });
    v->speak(text);
    ASSERT_TRUE(waitUntil([&] { return log.indexOf(starts[2]) >= 0; }));
    v->skipSentences(-1);  // from sentence three back to sentence two
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("en end")) == 1; }));

    QStringList heard;
    for (const QString& e : log.entries)
        for (int i = 0; i < starts.size(); ++i)
            if (e.startsWith(starts[i]))
                heard << QString::number(i + 1);
    // Traced: 1 is heard, +2 moves to 3, -1 from 3 goes back to 2, then speech runs on through 3,
    // 4 and 5.
    EXPECT_EQ(heard, (QStringList{"1", "3", "2", "3", "4", "5"}));
}

TEST_F(EspeakVoiceTest, RejectsValuesOutsideTheirRanges)
{
    auto v = engine->createVoice();
    EXPECT_EQ(v->rate(), 0);
    EXPECT_EQ(v->format(), kDefaultVoiceFormat);
    // These values are accepted: the rate ranges from -10 to 10 and the format from 4 to 39.
    v->setRate(-10);
    v->setFormat(39);
    EXPECT_THROW(v->setRate(11), vb::VbError);
    EXPECT_THROW(v->setFormat(3), vb::VbError);
    EXPECT_THROW(v->setFormat(40), vb::VbError);
    EXPECT_THROW(v->setVoice(int(v->voices().size())), vb::VbError);
    // Rejected values leave the last accepted ones in place.
    EXPECT_EQ(v->rate(), -10);
    EXPECT_EQ(v->format(), 39);
}

TEST_F(EspeakVoiceTest, FormatsAndRatesChangeHowLongSpeechPlays)
{
    auto v = voice(QStringLiteral("English (America)"));
    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog.");
    const auto playedSeconds = [&] {
        const qint64 before = bytesWritten;
        v->speak(text);
        EXPECT_TRUE(waitDone(*v));
        return secondsWritten(bytesWritten - before);
    };
    // Format 4 is 8 kHz 8-bit mono and format 39 is 48 kHz 16-bit stereo, as the converter tests'
    // table lists.
    v->setFormat(4);
    const double at8k = playedSeconds();
    v->setFormat(39);
    const double at48k = playedSeconds();
    // The same speech in either format, converted to the one device format.
    EXPECT_NEAR(at8k, at48k, 0.01);
    v->setRate(10);
    const double fast = playedSeconds();
    v->setRate(-10);
    const double slow = playedSeconds();
    // The fastest rate must take less than half the default time, and the slowest more than one
    // and a half times as long.
    EXPECT_LT(fast * 2.0, at48k);
    EXPECT_GT(slow, at48k * 1.5);

    // A change reaches the text being spoken, once the sentences prepared ahead have played.
    v->setRate(0);
    // Eight copies of the text, joined by spaces, make a single speak.
    const QString eight = QStringLiteral("%1 %1 %1 %1 %1 %1 %1 %1").arg(text);
    const qint64 before = bytesWritten;
    v->speak(eight);
    bool changed = false;
    QObject::connect(v.get(), &IVoice::sentence, v.get(), [&] {
        if (!changed)
            v->setRate(10);
        changed = true;
    });
    ASSERT_TRUE(waitDone(*v));
    // At rate 0 the eight copies would take about eight times at48k; under six times shows that
    // the change at the first sentence reached the text being spoken.
    EXPECT_LT(secondsWritten(bytesWritten - before), at48k * 6.0);
}

TEST_F(EspeakVoiceTest, OnlyOneEngineRunsAtATime)
{
    // Building the second engine does not fail; the error comes from createVoice.
    EspeakVoiceEngine second;
    try {
        second.createVoice();
        FAIL() << "a second engine started";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), kVoiceEngineUnavailable);
    }
}

TEST_F(EspeakVoiceTest, ReleasingAVoiceWhileItSpeaksLeavesTheOthersGoing)
{
    auto keep = voice(QStringLiteral("English (America)"));
    {
        // gone is destroyed at the end of the block while it is still speaking; keep must still
        // reach its end of stream.
        auto gone = voice(QStringLiteral("English (America)"));
        gone->speak(QStringLiteral("This voice is released while it speaks."));
    }
    EventLog log;
    log.watch(*keep, QStringLiteral("en"));
    keep->speak(QStringLiteral("Still here."));
    ASSERT_TRUE(waitUntil([&] { return log.count(QStringLiteral("en end")) == 1; }));
}

}  // namespace
