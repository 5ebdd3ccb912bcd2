// The follow-along engine, ticked by hand over a scripted player: the bar laid out once
// per clip, paragraph repeat, whole-clip loops, the sentence shown ahead, the file list
// and the idle list entry.
#include "main/follow/bar_layout.h"
#include "tests/main/follow/follow_window.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A lesson of paragraphs at 0, 10,000 and 20,000 ms in a 40,400 ms clip, playing.
struct ThreeParagraphs : FollowWindow {
    QString mp3;
    // A length of 0 leaves the clip's length unknown until finishLoading is called.
    explicit ThreeParagraphs(qint64 length = 40400)
    {
        mp3 = audio(QStringLiteral("录音/a.mp3"));
        write(QStringLiteral("录音/a.txt"), syncLesson({0, 10000, 20000}));
        open(mp3, length);
        dialogs.clear();
        player.calls.clear();
    }
};

TEST(FollowEngine, TheBarIsLaidOutOnceWhenTheLengthIsKnown)
{
    ThreeParagraphs t(0);
    // With the length unknown, the bar is not laid out and no end mark is set.
    t.tick();
    EXPECT_FALSE(t.f().end_MARK);
    t.player.finishLoading(40400);
    t.tick();
    EXPECT_TRUE(t.f().end_MARK);
    // The end mark is the length less 400 ms, stored after the last paragraph in entry 4.
    EXPECT_EQ(t.f().para_POINT[4], 40000);
    const qint32 span = t.windowWidth() - 200 - 4140;
    // Paragraphs of 10,000, 10,000 and 20,000 ms out of 40,000 take a quarter, a quarter and the
    // rest.
    EXPECT_EQ(t.f().bar_SEGMENT[2].x, span / 4);
    EXPECT_EQ(t.f().bar_SEGMENT[3].width, span - 2 * (span / 4));
    // Spoils a laid-out value, which a second layout would overwrite.
    t.f().bar_SEGMENT[2].x = -1;
    t.tick();
    EXPECT_EQ(t.f().bar_SEGMENT[2].x, -1);  // not laid out again
}

TEST(FollowEngine, NothingMovesWhileTheUserPaused)
{
    ThreeParagraphs t;
    // With wave_PAUSE set, the tick does nothing, even past the end mark at 40,300.
    t.g().wave_PAUSE = true;
    t.player.pos = 40300;
    t.tick();
    EXPECT_FALSE(t.f().end_MARK);
    EXPECT_TRUE(t.player.calls.isEmpty());
}

TEST(FollowEngine, WholeClipLoopsAndTheTextFollowsThePosition)
{
    ThreeParagraphs t;
    t.play(10500);
    // Once the position is in paragraph 2, the box selects from that paragraph's text start and
    // records it as shown.
    EXPECT_EQ(t.box().selStart(), t.f().txt_POSTION[2].textStart);
    EXPECT_EQ(t.f().txt_POSTION[2].shown, 1);
    t.play(29500);  // 40,000: at the end mark
    // At the end mark the whole clip restarts, and the paragraph and counter reset to 1.
    EXPECT_EQ(t.player.calls, (QStringList{"seek 0", "play"}));
    EXPECT_EQ((std::vector<int>{t.f().para_NOW, t.f().para_COUNTER}), (std::vector<int>{1, 1}));
}

TEST(FollowEngine, ScrollModesOneAndTwoLeaveTheTextBoxAlone)
{
    for (int mode : {1, 2}) {
        ThreeParagraphs t;
        t.g().scroll_MODE = static_cast<qint16>(mode);
        // In scroll modes 1 and 2, the caret left at 3 stays where it is.
        t.box().setSelStart(3);
        t.play(10500);
        EXPECT_EQ(t.box().selStart(), 3) << mode;
    }
}

TEST(FollowEngine, EachParagraphPlaysParaTimesTimesThenTheNext)
{
    for (int times : {3, 8}) {
        ThreeParagraphs t;
        t.dialogs.allowUnscripted();
        t.g().play_mod = 10;
        // Picks the count item before turning paragraph repeat on.
        times == 3 ? t.menus().menu_repeat_para_count_3->trigger() : t.menus().menu_repeat_para_count_8->trigger();
        t.menus().menu_repeat_para->trigger();
        EXPECT_TRUE(t.f().para_REPEAT);
        t.tick();  // lays the bar out
        int seeksToParagraph1 = 0;
        // Plays a second at a time until para_NOW leaves 1. The cap of 200 rounds ends the loop if
        // the paragraph never changes.
        for (int i = 0; i < 200 && t.f().para_NOW == 1; ++i) {
            t.player.calls.clear();
            t.play(1000);
            if (t.player.calls.contains("seek 0"))
                ++seeksToParagraph1;
        }
        // Heard `times` times: sent back times - 1 times, then on to paragraph 2.
        EXPECT_EQ(seeksToParagraph1, times - 1) << times;
        // The last step sends the clip on to paragraph 2's start, resets the counter and moves the
        // caret there.
        EXPECT_EQ(t.player.calls, QStringList{"seek 10000"}) << times;
        EXPECT_EQ(t.f().para_COUNTER, 1) << times;
        EXPECT_EQ(t.box().selStart(), t.f().txt_POSTION[2].textStart) << times;
    }
}

TEST(FollowEngine, AfterTheLastParagraphRepeatStartsAgainAtTheFirst)
{
    ThreeParagraphs t;
    t.g().play_mod = 10;
    t.menus().menu_repeat_para->trigger();
    t.tick();
    t.f().para_TIMES = 1;
    t.f().para_NOW = 3;
    t.player.pos = 40000;
    t.player.calls.clear();
    // At 40,000 the last paragraph has had its single play, so repeat wraps to paragraph 1 and
    // seeks to 0.
    t.tick();
    EXPECT_EQ(t.f().para_NOW, 1);
    EXPECT_EQ(t.player.calls, QStringList{"seek 0"});
}

TEST(FollowEngine, TheSentencePlayingIsShownAheadInTheLabel)
{
    ThreeParagraphs t;
    // Paragraph 1's text holds two sentences, and the paragraph ends at 16,000.
    t.f().para_TEXT[1] = QStringLiteral("Go. Home");
    t.f().para_POINT[2] = 16000;
    t.follow().syncTexts().net_para_div_sentence(1);  // sentences at 0 and 6,000
    t.f().para_REPEAT = true;
    t.f().sentence_MODE = true;
    // 5,849 is still before the second sentence's 150 ms lead.
    t.player.pos = 5849;
    t.tick();
    EXPECT_EQ(t.label(), QStringLiteral("Go."));
    t.player.pos = 5850;  // 150 ms before the second sentence starts
    t.tick();
    EXPECT_EQ(t.label(), QStringLiteral("Home"));
}

TEST(FollowEngine, ThirtyParagraphsAndNoParagraphsKeepWorking)
{
    ThreeParagraphs t;
    // Thirty starts 1,000 ms apart fill entries 1 to 30. Setting end_MARK to false makes the tick
    // write the end mark again.
    for (int k = 1; k <= 30; ++k)
        t.f().para_POINT[k] = (k - 1) * 1000;
    t.f().para_NUM = 30;
    t.f().end_MARK = false;
    t.f().para_REPEAT = true;
    t.f().para_TIMES = 1;
    t.f().para_NOW = 30;
    t.player.pos = 40000;
    t.tick();
    // The end mark goes into entry 31, after the thirtieth paragraph, and the finished last
    // paragraph wraps to 1.
    EXPECT_EQ(t.f().para_POINT[31], 40000);
    EXPECT_EQ(t.f().para_NOW, 1);

    // para_NUM 0 is handled as one paragraph: its end mark lands in entry 2 and the clip loops to
    // 0.
    t.f().para_NUM = 0;
    t.f().end_MARK = false;
    t.f().para_NOW = 1;
    t.player.pos = 40001;
    t.tick();
    EXPECT_EQ(t.f().para_POINT[2], 40000);
    EXPECT_EQ(t.f().para_NOW, 1);
    EXPECT_EQ(t.player.calls.last(), QStringLiteral("seek 0"));
}

TEST(FollowEngine, TheWholeTextSubtitleLoopsAndShowsItsSentences)
{
    ThreeParagraphs t;
    t.f().whole_TEXT = QStringLiteral("One two three. Four five six.");
    // The subtitle puts each sentence of the whole text on its own line, each preceded by CR LF.
    t.follow().modes().show_whole_subtitle();
    ASSERT_TRUE(t.f().subtitle_ON);
    EXPECT_EQ(t.box().text(), QStringLiteral("\r\nOne two three.\r\nFour five six."));
    // 150 ms before sentence 2 starts, the label already shows it.
    t.player.pos = t.f().sentence_LIST[2].start - 150;
    t.tick();
    EXPECT_EQ(t.label(), QStringLiteral("Four five six."));
    t.player.calls.clear();
    t.player.pos = 40000;
    // At 40,000 the clip loops and the label goes back to the first sentence.
    t.tick();
    EXPECT_EQ(t.player.calls, (QStringList{"seek 0", "play"}));
    EXPECT_EQ(t.label(), QStringLiteral("One two three."));

    t.f().whole_TEXT.clear();
    // With no whole text, the subtitle refuses.
    t.follow().modes().show_whole_subtitle();
    EXPECT_EQ(t.dialogs.messages().last(), QStringLiteral("没有对应的文本文件！"));
}

TEST(FollowEngine, VorezuLessonsLoopEarlierAndOnlyLongClips)
{
    ThreeParagraphs t;
    t.g().play_mod = 18;
    // play_mod 18 loops 200 ms ahead of the 40,000 end mark, at 39,800, and seeks to 1 rather than
    // 0.
    t.player.pos = 39799;
    t.tick();
    EXPECT_TRUE(t.player.calls.isEmpty());
    t.player.pos = 39800;
    t.tick();
    EXPECT_EQ(t.player.calls, (QStringList{"seek 1", "play"}));

    // An A-B section plays para_TIMES times, then the clip plays on.
    t.player.calls.clear();
    t.f().ab_REPEAT = true;
    t.f().ab_START = 5000;
    t.f().ab_END = 8000;
    t.f().para_COUNTER = 1;
    // Starting from para_COUNTER 1, three ticks past the B point send the clip back twice, and the
    // third turns the A-B repeat off.
    for (int i = 0; i < 3; ++i) {
        t.player.pos = 8001;
        t.tick();
    }
    EXPECT_EQ(t.player.calls, (QStringList{"seek 5000", "play", "seek 5000", "play"}));
    EXPECT_FALSE(t.f().ab_REPEAT);

    // A 10,000 ms clip in play_mod 18 does not loop early.
    ThreeParagraphs shortClip(10000);
    shortClip.g().play_mod = 18;
    shortClip.player.pos = 9999;
    shortClip.tick();
    EXPECT_TRUE(shortClip.player.calls.isEmpty());
}

TEST(FollowEngine, AFileListMovesOnWithEachFilesSyncTextAndWraps)
{
    FollowWindow t;
    const QString a = t.audio(QStringLiteral("录音/a.mp3"));
    const QString b = t.audio(QStringLiteral("录音/b.mp3"));
    t.write(QStringLiteral("录音/b.txt"), syncLesson({0, 1000}));
    t.dialogs.answerFiles({a, b});
    t.menus().menu_open_manywave->trigger();
    t.player.finishLoading(20000);
    // 400 ms before the 20,000 ms length, the list stays on file 1. At 19,600 it loads b, seeks to
    // 0, plays and shows b's sync text.
    t.player.pos = 19599;
    t.tick();
    EXPECT_EQ(t.g().song_NOW, 1);
    t.player.calls.clear();
    t.player.pos = 19600;
    t.tick();
    EXPECT_EQ(t.g().song_NOW, 2);
    EXPECT_EQ(t.player.calls, (QStringList{"setSource " + b, "seek 0", "play"}));
    EXPECT_EQ(t.box().text(), syncLesson({0, 1000}));
    EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)    ") + b);

    t.player.finishLoading(20000);
    // From the last file the list wraps back to file 1, whose missing sync text leaves the box
    // empty.
    t.player.pos = 19700;
    t.tick();
    EXPECT_EQ(t.g().song_NOW, 1);
    EXPECT_TRUE(t.box().text().isEmpty());  // a has no sync text
}

TEST(FollowEngine, AnIdleListEntryIsRestarted)
{
    FollowWindow t;
    t.g().play_mod = 12;
    t.player.setSource(QStringLiteral("http://127.0.0.1:9/a.mp3"));
    t.player.calls.clear();
    // Length unknown and the player idle: restarted after link_MAXDELAY ticks.
    for (int i = 1; i < 15; ++i)
        t.tick();
    EXPECT_TRUE(t.player.calls.isEmpty());
    // idle_TICKS has counted 14 idle ticks. The fifteenth tick restarts the clip at 1 and resets
    // the count.
    EXPECT_EQ(t.f().idle_TICKS, 14);
    t.tick();
    EXPECT_EQ(t.player.calls, (QStringList{"seek 1", "play"}));
    EXPECT_EQ(t.f().idle_TICKS, 0);

    // A long clip that stays at 0 is restarted on every tick.
    t.player.finishLoading(60000);
    t.player.calls.clear();
    // Two ticks at 0 give two restarts.
    for (int i = 0; i < 2; ++i) {
        t.player.pos = 0;
        t.tick();
    }
    EXPECT_EQ(t.player.calls, (QStringList{"seek 1", "play", "seek 1", "play"}));
}

}  // namespace
