// A and B points of a vorezu lesson, and the double-click in the text box on a section mark
// (the A-B loop the engine repeats), a point mark, or the sync mark of a paragraph.
#include "platform/widgets/rtf_writer.h"
#include "platform/widgets/twips.h"
#include "tests/main/follow/follow_window.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A vorezu lesson of 100,400 ms whose text holds a point mark and a section mark in blue.
struct MarkedLesson : FollowWindow {
    // 100400 ms gives an end mark of 100000, which the bar scale below divides by.
    explicit MarkedLesson(qint64 length = 100400)
    {
        RtfDocument lesson;
        RtfCharFormat mark;
        mark.color = QColor(0, 0, 255);
        mark.halfPoints = 20;
        lesson.append(QStringLiteral("First listen "), RtfCharFormat{});
        // The point mark is 65300 ms; the section mark runs from 65300 to 70900 ms.
        lesson.append(QStringLiteral("[news:/p/01:05.3]"), mark);
        lesson.append(QStringLiteral(" then repeat "), RtfCharFormat{});
        lesson.append(QStringLiteral("[news:/s/01:05.3_01:10.9]"), mark);
        lesson.append(QStringLiteral(" and more."), RtfCharFormat{});
        // The RTF lesson sits beside its audio under the same name.
        write(QStringLiteral("录音/unit1.rtf"), rtf::write(lesson));
        openVorezu(audio(QStringLiteral("录音/unit1.mp3")), length);
        // One tick, then the dialog and player logs are emptied so that each test sees only its
        // own calls.
        tick();
        dialogs.clear();
        player.calls.clear();
    }
    // Counts the seeks to exactly ms in the player's log.
    int seeksTo(qint64 ms) const { return int(player.calls.count(QStringLiteral("seek %1").arg(ms))); }
};

TEST(AbPointsWindow, StartEndAndCarryOverPaintTheBar)
{
    MarkedLesson t;
    t.player.pos = 20000;
    // The position is set before each click. B at the same 20000 as A is refused with an
    // exclamation box.
    t.ui().cmd_vorezustart->click();
    t.player.pos = 20000;
    t.ui().Cmd_vorezuend->click();
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls()[0].text, QStringLiteral("非法的结束点位置！"));
    EXPECT_EQ(t.dialogs.calls()[0].icon, MsgIcon::Exclamation);
    t.player.pos = 50000;
    t.ui().Cmd_vorezuend->click();
    EXPECT_EQ(t.f().para_NUM, 3);
    // The bar spans the window width less 200 and 4140. A point sits at its time over 100000 of
    // that span, so A at 20000 is at 0.2 of the span.
    const qint32 span = t.windowWidth() - 200 - 4140;
    EXPECT_EQ(t.f().bar_SEGMENT[2].x, qint32(20000.0 / 100000 * span));
    // Segment 3 adds B minus A, 30000 ms, to segment 2's position.
    EXPECT_EQ(t.f().bar_SEGMENT[3].x, t.f().bar_SEGMENT[2].x + qint32(30000.0 / 100000 * span));
    EXPECT_TRUE(t.f().sync_EDIT);

    // The mark face writes the section of the two points.
    t.box().setSelStart(0);
    // With the cursor at 0, the mark button writes the A-B section as minutes and seconds to a
    // tenth.
    t.ui().Cmd_pre->click();
    EXPECT_TRUE(t.box().text().startsWith(QStringLiteral("[news:/s/00:20.0_00:50.0]First")));

    // Carrying over makes B (50000) the new A and moves segment 2 there.
    t.menus().menu_jichen->trigger();
    EXPECT_EQ(t.f().para_NUM, 2);
    EXPECT_EQ(t.f().vorezu_START, 50000);
    EXPECT_EQ(t.f().bar_SEGMENT[2].x, qint32(50000.0 / 100000 * span));
    // A second carry-over is refused because B is gone. Then B at 50000 equals A and is refused as
    // well. mid(1) skips the first refusal of the test.
    t.menus().menu_jichen->trigger();
    t.ui().Cmd_vorezuend->click();  // position 50,000 again: at A
    EXPECT_EQ(t.dialogs.messages().mid(1), (QStringList{"先设置开始点和结束点！", "非法的结束点位置！"}));
}

TEST(AbPointsWindow, OnlyForVorezuLessonsLongerThanTenSeconds)
{
    // At 10000 ms both points are refused. Setting player.len to 10001 is enough for A to be
    // accepted, without opening the lesson again.
    MarkedLesson t(10000);
    t.ui().cmd_vorezustart->click();
    t.ui().Cmd_vorezuend->click();
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"没有打开有效文件！", "没有打开有效文件！"}));
    t.dialogs.clear();
    t.player.len = 10001;
    t.ui().cmd_vorezustart->click();
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
    EXPECT_EQ(t.f().para_NUM, 2);

    // With play_mod set to 10, the carry-over is refused with a critical box.
    t.g().play_mod = 10;
    t.menus().menu_jichen->trigger();
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls()[0].icon, MsgIcon::Critical);
}

TEST(MarkDoubleClick, ASectionMarkIsHeardParaTimesTimes)
{
    MarkedLesson t;
    // Double-clicks three characters into the section mark. A is 65300, B is 70900, and the
    // counter starts at 1.
    t.doubleClickOn(QStringLiteral("[news:/s/"), 3);
    EXPECT_TRUE(t.f().ab_REPEAT);
    EXPECT_EQ((std::vector<int>{t.f().ab_START, t.f().ab_END, t.f().para_COUNTER}),
              (std::vector<int>{65300, 70900, 1}));
    // The click itself only seeks to A.
    EXPECT_EQ(t.player.calls, QStringList{"seek 65300"});

    // Played through: back to A twice more, then on.
    for (int ticks = 0; ticks < 100; ++ticks)
        t.play(300);
    EXPECT_EQ(t.seeksTo(65300), 3);
    EXPECT_FALSE(t.f().ab_REPEAT);
    EXPECT_GT(t.player.pos, 75000);
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
}

TEST(MarkDoubleClick, APointMarkPlaysFromItsTime)
{
    MarkedLesson t;
    // Both repeat flags start set, to show that a point mark clears them.
    t.f().ab_REPEAT = true;
    t.f().para_REPEAT = true;
    t.doubleClickOn(QStringLiteral("[news:/p/"), 5);
    EXPECT_EQ(t.player.calls, (QStringList{"seek 65300", "play"}));
    EXPECT_FALSE(t.f().ab_REPEAT);
    // The point mark seeks to its own time and plays, leaving every repeat.
    EXPECT_FALSE(t.f().para_REPEAT);
}

TEST(MarkDoubleClick, BlackTextAndOtherModesDoNothing)
{
    MarkedLesson t;
    // Black text gives no seek and no play.
    t.doubleClickOn(QStringLiteral("then repeat"));
    t.doubleClickOn(QStringLiteral("First"));
    EXPECT_TRUE(t.player.calls.isEmpty());
    // With play_mod 14, even a blue mark does nothing.
    t.g().play_mod = 14;
    t.doubleClickOn(QStringLiteral("[news:/p/"), 5);
    EXPECT_TRUE(t.player.calls.isEmpty());
    EXPECT_FALSE(t.f().ab_REPEAT);
}

TEST(MarkDoubleClick, ASectionEndingBeyondTheClipRepeatsToItsEndMark)
{
    MarkedLesson t(71000);
    t.doubleClickOn(QStringLiteral("[news:/s/"), 3);
    // A 71000 ms clip has its end mark at 70600, so the section's end of 70900 is cut back to
    // 70600.
    EXPECT_EQ(t.f().ab_END, 70600);
    // A 65700 ms clip has its end mark at 65300. The section shrinks to 0 ms, which is not longer
    // than 400, so nothing repeats or seeks.
    MarkedLesson shortClip(65700);
    shortClip.doubleClickOn(QStringLiteral("[news:/s/"), 3);
    EXPECT_FALSE(shortClip.f().ab_REPEAT);
    EXPECT_TRUE(shortClip.player.calls.isEmpty());
}

TEST(MarkDoubleClick, InALessonWithItsSyncTextTheParagraphClicked)
{
    FollowWindow t;
    const QString mp3 = t.audio(QStringLiteral("录音/a.mp3"));
    // Four paragraphs starting at 0, 10000, 20000 and 25000 ms.
    t.write(QStringLiteral("录音/a.txt"), QStringLiteral("<同步点===0>First part.\r\n<同步点===10000>Second part.\r\n"
                                                       "<同步点===20000>Third part.\r\n<同步点===25000>Fourth."));
    t.open(mp3, 40400);
    t.tick();
    t.player.calls.clear();
    t.doubleClickOn(QStringLiteral("Second part"));
    EXPECT_TRUE(t.player.calls.isEmpty());  // "全文逐句" is not ticked

    // The menu item may raise boxes that the test has not scripted.
    t.dialogs.allowUnscripted();
    t.menus().menu_show_alltxt_and_sentance->trigger();
    ASSERT_TRUE(t.menus().menu_show_alltxt_and_sentance->isChecked());
    t.player.calls.clear();
    t.doubleClickOn(QStringLiteral("Second part"), 7);
    // "Second part" is paragraph 2. Its counter is reset to 1 and playback seeks to its start.
    EXPECT_EQ((std::vector<int>{t.f().para_NOW, t.f().para_COUNTER}), (std::vector<int>{2, 1}));
    EXPECT_EQ(t.player.calls, QStringList{"seek 10000"});

    // A mark whose time is no paragraph start: paragraph 1.
    t.f().para_POINT[4] = 24000;
    t.player.calls.clear();
    t.doubleClickOn(QStringLiteral("Fourth"));
    EXPECT_EQ(t.f().para_NOW, 1);
    EXPECT_EQ(t.player.calls, QStringList{"seek 0"});
}

}  // namespace
