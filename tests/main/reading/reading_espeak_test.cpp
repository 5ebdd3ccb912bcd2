// The sentence plan on the real espeak-ng voices, playing into a null output ten times
// faster than real time: a two-sentence English-Chinese text is read through the loop
// to its end, each speaking starting only when both readers are done; after the stop
// button the next plan is heard.
#include "main/reading/readers.h"
#include "main/reading/reading_aloud.h"
#include "tests/main/main_window_fixture.h"

#include "platform/espeak/espeak_voice_engine.h"
#include "platform/espeak/null_audio_output.h"
#include "platform/widgets/rich_text_box.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Heard {
    int englishStreams = 0;
    int chineseStreams = 0;
};

TEST(ReadingOnEspeak, ATwoSentenceTextIsReadThroughTheLoopToTheEnd)
{
    EspeakEngineOptions options;
    options.makeOutput = [] {
        return std::make_unique<NullAudioOutput>(PcmFormat{48000, 2, PcmFormat::Sample::Int16}, 10.0);
    };
    EspeakVoiceEngine engine(options);  // outlives the window and its voices
    MainWindowFixture t;
    t.voicesInUse = &engine;
    t.load();
    // The test ticks the loop itself.
    t.ui().Timer5->stop();
    ASSERT_TRUE(t.g().tts_OK);
    ASSERT_TRUE(t.g().tts_CNok);
    IVoice& english = t.w->readers().english();
    IVoice& chinese = t.w->readers().chinese();
    auto idle = [&] { return english.runningState() == kVoiceDone && chinese.runningState() == kVoiceDone; };
    ASSERT_TRUE(QTest::qWaitFor(idle, 20000));  // the greeting

    Heard heard;
    QObject::connect(&english, &IVoice::endStream, [&heard](int) { ++heard.englishStreams; });
    QObject::connect(&chinese, &IVoice::endStream, [&heard](int) { ++heard.chineseStreams; });

    t.dialogs.answerFile(t.tmp.writeGbk(QStringLiteral("课文/自考课文/two.txt"),
                                        QStringLiteral("Good morning 早上好。\r\nHow are you 你好吗？")));
    t.ui().menus.menu_readen_concentence->trigger();
    ASSERT_EQ(t.g().play_mod, 4);
    ASSERT_EQ(t.g().read_NUM, 2);
    t.g().read_times = 2;

    ReadingLoop& loop = t.w->reading().loop();
    QStringList shown;
    for (int speaking = 0; speaking < 4; ++speaking) {
        loop.Timer5_Timer();
        shown << t.ui().Label_english->text() + u'|' + t.ui().Label_chinese->text() + u'|' +
                     t.ui().rtfTEXT->selText().trimmed();
        // Speech has started: a tick now must wait for it.
        ASSERT_FALSE(idle());
        const qint16 now = t.g().read_NOW, step = t.g().read_STEP;
        loop.Timer5_Timer();
        EXPECT_EQ(t.g().read_NOW, now);
        EXPECT_EQ(t.g().read_STEP, step);
        ASSERT_TRUE(QTest::qWaitFor(idle, 20000));
    }
    // Every stream has ended by now but its event may still be on its way.
    ASSERT_TRUE(QTest::qWaitFor([&heard] { return heard.englishStreams == 4 && heard.chineseStreams == 4; }, 5000));

    const QString first = QStringLiteral("Good morning|早上好。|Good morning 早上好。");
    const QString second = QStringLiteral("How are you|你好吗？|How are you 你好吗？");
    EXPECT_EQ(shown, (QStringList{first, first, second, second}));
    // Round to the first sentence again.
    EXPECT_EQ(t.g().read_NOW, 1);
    EXPECT_EQ(t.g().read_STEP, 1);
    t.w.reset();
}

// The stop button pauses both readers, and a purge does not end a pause: the next plan
// resumes them, so that it is heard.
TEST(ReadingOnEspeak, AfterTheStopButtonTheNextPlanIsHeard)
{
    EspeakEngineOptions options;
    options.makeOutput = [] {
        return std::make_unique<NullAudioOutput>(PcmFormat{48000, 2, PcmFormat::Sample::Int16}, 10.0);
    };
    EspeakVoiceEngine engine(options);
    MainWindowFixture t;
    t.voicesInUse = &engine;
    t.load();
    t.ui().Timer5->stop();
    IVoice& english = t.w->readers().english();
    IVoice& chinese = t.w->readers().chinese();
    auto idle = [&] { return english.runningState() == kVoiceDone && chinese.runningState() == kVoiceDone; };
    ASSERT_TRUE(QTest::qWaitFor(idle, 20000));  // the greeting
    ReadingLoop& loop = t.w->reading().loop();

    t.dialogs.answerFile(t.tmp.writeGbk(QStringLiteral("课文/自考课文/one.txt"),
                                        QStringLiteral("A rather long first sentence to be stopped.")));
    t.ui().menus.menu_readen_concentence->trigger();
    loop.Timer5_Timer();
    ASSERT_FALSE(idle());
    t.ui().Cmd_stopread->click();
    ASSERT_TRUE(t.g().tts_PAUSE);

    int heard = 0;
    QObject::connect(&english, &IVoice::endStream, [&heard](int) { ++heard; });
    t.dialogs.answerFile(t.tmp.writeGbk(QStringLiteral("课文/自考课文/two.txt"), QStringLiteral("Good morning.")));
    t.ui().menus.menu_readen_concentence->trigger();
    for (int tick = 0; tick < 2 && idle(); ++tick)
        loop.Timer5_Timer();
    EXPECT_EQ(t.ui().Label_english->text(), QStringLiteral("Good morning."));
    EXPECT_TRUE(QTest::qWaitFor([&heard] { return heard > 0; }, 20000));
    t.w.reset();
}

}  // namespace
