// The back-up sources of the current lesson and the text-page window.
#include "classroom/back_up_frame.h"
#include "classroom/frm_wave_web.h"
#include "tests/classroom/classroom_rig.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds one lesson's back-up tags: `waves` audio addresses w1, w2 and so on, then `texts` page
// addresses t1 onward. For example, backUps(1, 2) gives one backwave block and two backtext
// blocks, each kind numbered from 1.
QString backUps(int waves, int texts)
{
    QString out;
    for (int i = 1; i <= waves; ++i)
        out += QStringLiteral("<backwave>http://b.test/w%1.mp3<endbackwave>").arg(i);
    for (int i = 1; i <= texts; ++i)
        out += QStringLiteral("<backtext>http://b.test/t%1.htm<endbacktext>").arg(i);
    return out;
}

// Opens a list of two lessons, "Three" with three back-up audios and no text pages, and "One" with
// one audio and two text pages. No lesson is open yet.
struct BackUpRig : ClassroomRig {
    BackUpRig()
    {
        openList(lesson(QStringLiteral("Three"), QStringLiteral("http://a.test/1.mp3"), backUps(3, 0)) +
                 lesson(QStringLiteral("One"), QStringLiteral("http://a.test/2.mp3"), backUps(1, 2)));
    }
    BackUpFrame& frame() { return *window->Frame_BACK; }
    // Sets the grid's current cell and emits its double-click signal directly, so neither a shown
    // window nor a mouse event is needed.
    void doubleClick(FlexGrid* grid, int row, int col)
    {
        grid->setRow(row);
        grid->setCol(col);
        emit grid->dblClick();
    }
};

TEST(BackUpSources, NothingBeforeALessonIsOpened)
{
    BackUpRig r;
    r.window->menu_back->trigger();
    // With no lesson open, the menu leaves the frame hidden and its first audio row without a
    // name.
    EXPECT_TRUE(r.frame().isHidden());
    EXPECT_EQ(r.frame().Gridbackwave->textMatrix(1, 1), QString());
}

TEST(BackUpSources, TheGridsNumberTheCurrentLessonsBackUps)
{
    BackUpRig r;
    r.openLesson(1);
    r.window->menu_back->trigger();
    EXPECT_FALSE(r.frame().isHidden());
    FlexGrid* waves = r.frame().Gridbackwave;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(waves->textMatrix(i, 0), QString::number(i));
        // The name column holds a numbered label, not the back-up address.
        EXPECT_EQ(waves->textMatrix(i, 1), QStringLiteral("后备音频文件 %1").arg(i));
    }
    // Rows 4 to 10 stay blank because the lesson has three audios, and lesson 1 has no text pages
    // at all.
    for (int i = 4; i <= 10; ++i) {
        EXPECT_EQ(waves->textMatrix(i, 0), QString()) << i;
        EXPECT_EQ(waves->textMatrix(i, 1), QString()) << i;
    }
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(r.frame().gridbacktxt->textMatrix(i, 1), QString()) << i;

    // The close button only hides the frame.
    r.frame().Cmd_close_back->click();
    EXPECT_TRUE(r.frame().isHidden());
}

TEST(BackUpSources, ABackUpAudioPlaysInTheLessonPlayer)
{
    BackUpRig r;
    r.openLesson(1);
    r.window->menu_back->trigger();
    r.player().calls.clear();
    r.doubleClick(r.frame().Gridbackwave, 2, 1);
    // Row 2 plays the second address through the lesson's own player, and the current lesson stays
    // 1.
    EXPECT_EQ(r.player().calls, (QStringList{"setSource http://b.test/w2.mp3", "play"}));
    EXPECT_EQ(r.playback().web_FILEnow(), 1);

    r.player().calls.clear();
    r.doubleClick(r.frame().Gridbackwave, 2, 0);  // the number column does nothing
    r.doubleClick(r.frame().Gridbackwave, 5, 1);  // an empty row
    EXPECT_TRUE(r.player().calls.isEmpty());
    // Only the empty row gives the message; the number column neither plays nor speaks.
    EXPECT_EQ(r.dialogs().messages(), QStringList{"没有可打开的文件!"});
}

TEST(BackUpSources, ABackUpStartsOnTheFirstPageAndSaysWhenItCannotPlay)
{
    ClassroomRig r;
    r.openList(ClassroomRig::lesson(QStringLiteral("Timed"), QStringLiteral("http://a.test/1.mp3"),
                                    ClassroomRig::point(0, QStringLiteral("p1.htm")) +
                                        ClassroomRig::point(3000, QStringLiteral("p2.htm")) + backUps(1, 0)));
    r.openLesson(1);
    // A tick at 3100 ms of a 12000 ms clip moves the page to the second point, so the back-up's
    // effect on the page can be seen.
    r.player().finishLoading(12000);
    r.player().pos = 3100;
    r.playback().Timer1_Timer();
    ASSERT_EQ(r.browser().calls.last(), QStringLiteral("navigate p2.htm"));

    r.window->menu_back->trigger();
    FlexGrid* waves = r.window->Frame_BACK->Gridbackwave;
    r.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r.window.get()));
    // A real double-click at the cell's centre goes through the viewport rather than the signal
    // the rig emits.
    const QPoint cell = waves->visualRect(waves->model()->index(0, 0)).center();  // row 1, column 1
    QTest::mouseDClick(waves->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(r.player().src, QStringLiteral("http://b.test/w1.mp3"));
    // Starting a back-up audio goes back to the first point's page.
    EXPECT_EQ(r.browser().calls.last(), QStringLiteral("navigate p1.htm"));

    // The lesson server is gone: the player's error is said, as in the other players.
    r.player().failLoading(QStringLiteral("loading failed"));
    // The address and the player's error are joined by CR LF.
    EXPECT_EQ(r.dialogs().messages(), QStringList{"无法播放：http://b.test/w1.mp3\r\nloading failed"});
    EXPECT_EQ(r.dialogs().calls().last().icon, MsgIcon::Exclamation);
}

TEST(BackUpSources, ARowBeyondTheCurrentLessonsBackUpsHasNothingToOpen)
{
    BackUpRig r;
    r.openLesson(1);
    r.window->menu_back->trigger();  // three rows
    // The grid still shows lesson 1's three rows, but row 3 is checked against lesson 2's single
    // audio and gives the no-file message.
    r.openLesson(2);                 // one back-up audio; the grid is not refreshed
    r.player().calls.clear();
    r.doubleClick(r.frame().Gridbackwave, 3, 1);
    EXPECT_TRUE(r.player().calls.isEmpty());
    EXPECT_EQ(r.dialogs().messages(), QStringList{"没有可打开的文件!"});
}

TEST(BackUpSources, TextPagesOpenInOneTextPageWindowUntilItIsClosed)
{
    BackUpRig r;
    r.openLesson(2);
    r.window->menu_back->trigger();
    EXPECT_EQ(r.frame().gridbacktxt->textMatrix(2, 1), QStringLiteral("后备文本文件 2"));
    // No text-page window exists until a text row is opened.
    ASSERT_EQ(r.frame().textPageWindow(), nullptr);

    r.doubleClick(r.frame().gridbacktxt, 1, 1);
    Frm_wave_web* page = r.frame().textPageWindow();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isHidden());
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Classura(VER1.06)"));
    // The text-page window brings a second browser besides the main one. The second text row
    // reuses both the window and that browser.
    ASSERT_EQ(r.browsers.size(), 2);
    r.doubleClick(r.frame().gridbacktxt, 2, 1);
    EXPECT_EQ(r.frame().textPageWindow(), page);
    EXPECT_EQ(r.browsers.at(1)->calls, (QStringList{"navigate http://b.test/t1.htm", "navigate http://b.test/t2.htm"}));

    page->close();
    // The window is deleted later, so flushing deferred deletes lets the frame see it gone. The
    // next open then makes a third browser.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.frame().textPageWindow(), nullptr);
    r.doubleClick(r.frame().gridbacktxt, 1, 1);
    ASSERT_NE(r.frame().textPageWindow(), nullptr);
    EXPECT_EQ(r.browsers.size(), 3);
    EXPECT_EQ(r.browsers.at(2)->calls, QStringList{"navigate http://b.test/t1.htm"});
}

}  // namespace
