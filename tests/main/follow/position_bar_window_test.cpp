// The position bar in the whole main window: where it and its marker stand, and real
// mouse clicks on the window mapped to the paragraphs under them.
#include "main/follow/bar_layout.h"
#include "main/follow/follow_along.h"
#include "platform/widgets/position_bar.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/twips.h"
#include "tests/main/main_window_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct BarWindow : MainWindowFixture {
    QString mp3;

    // A shown window playing a lesson of `paragraphs` paragraphs of 10 s each.
    explicit BarWindow(int paragraphs = 3)
    {
        load();
        w->show();
        QString text;
        for (int k = 0; k < paragraphs; ++k)
            text += QStringLiteral("<同步点===%1>Paragraph %2.\r\n").arg(k * 10000).arg(k + 1);
        tmp.writeGbk(QStringLiteral("录音/a.txt"), text);
        mp3 = tmp.writeBytes(QStringLiteral("录音/a.mp3"), "audio");
        dialogs.answerFile(mp3);
        ui().menus.menu_open->trigger();
        player.finishLoading(paragraphs * 10000 + 400);
        w->follow().engine().Timer1_Timer();
        player.calls.clear();
    }

    // A left click at window twips (x, y), through the window's own hit testing.
    void clickAt(qint32 x, qint32 y)
    {
        QTest::mouseClick(ui().client, Qt::LeftButton, {}, QPoint(twips::toPixels(x), twips::toPixels(y)));
    }
    // The first pixel column at or right of window twips x.
    static qint32 pixelAtOrRightOf(qint32 x) { return (x + twips::kPerPixel - 1) / twips::kPerPixel * twips::kPerPixel; }
};

TEST(PositionBarWindow, TheBarAndItsMarkerStandRightOfTheTransportRow)
{
    BarWindow t;
    const twips::Rect bar = twips::geometry(*t.ui().positionBar);
    EXPECT_NEAR(bar.left, 4140, 15);
    EXPECT_NEAR(bar.top, 2061, 15);
    EXPECT_NEAR(bar.left + bar.width, t.m().formWidth() - 200, 30);
    EXPECT_FALSE(t.ui().positionBar->isHidden());
    const twips::Rect marker = twips::geometry(*t.ui().Label1);
    EXPECT_NEAR(marker.left, 4140, 15);
    EXPECT_LE(marker.top, 2061);
    EXPECT_GE(marker.top + marker.height, 2061 + 150);
}

TEST(PositionBarWindow, AClickJumpsToTheParagraphUnderIt)
{
    BarWindow t;
    t.clickAt(4140, 2100);
    EXPECT_EQ(t.f().para_NOW, 1);
    EXPECT_EQ(t.player.calls, QStringList{"seek 0"});

    // On a segment boundary the right-hand paragraph, one pixel left of it the left-hand one.
    const qint32 boundary = 4140 + t.f().bar_SEGMENT[3].x;
    t.player.calls.clear();
    t.clickAt(BarWindow::pixelAtOrRightOf(boundary), 2200);
    EXPECT_EQ(t.f().para_NOW, 3);
    EXPECT_EQ(t.player.calls, QStringList{"seek 20000"});
    EXPECT_NEAR(twips::geometry(*t.ui().Label1).left, boundary, 15);
    EXPECT_EQ(t.ui().rtfTEXT->selStart(), t.f().txt_POSTION[3].textStart);
    t.clickAt(BarWindow::pixelAtOrRightOf(boundary) - 15, 1905);
    EXPECT_EQ(t.f().para_NOW, 2);
}

TEST(PositionBarWindow, NothingOutsideTheClickArea)
{
    BarWindow t;
    t.f().para_NOW = 2;
    // Above the area there is a gap between the paste button and the address box.
    t.clickAt(4500, 1890);
    t.clickAt(4500, 2310);
    EXPECT_EQ(t.f().para_NOW, 2);
    EXPECT_TRUE(t.player.calls.isEmpty());
    // The area's exact edges, as the window reports presses in twips.
    PositionDisplay& display = t.w->follow().display();
    display.Form_MouseDown(Qt::LeftButton, 5000, 1899);
    display.Form_MouseDown(Qt::LeftButton, 5000, 2301);
    display.Form_MouseDown(Qt::RightButton, 5000, 2000);
    EXPECT_EQ(t.f().para_NOW, 2);
    display.Form_MouseDown(Qt::LeftButton, 4140, 1900);
    EXPECT_EQ(t.f().para_NOW, 1);
}

TEST(PositionBarWindow, RightOfTheLastSegmentWithThirtyParagraphs)
{
    BarWindow t;
    // Thirty paragraphs, as a vorezu time list can give.
    for (int k = 1; k <= 30; ++k)
        t.f().para_POINT[k] = (k - 1) * 1000;
    t.f().para_NUM = 30;
    t.f().end_MARK = false;
    t.w->follow().engine().Timer1_Timer();
    EXPECT_EQ(t.f().para_POINT[31], 30000);
    t.clickAt(t.m().formWidth() - 215, 2100);
    EXPECT_EQ(t.f().para_NOW, 30);
    EXPECT_EQ(t.player.calls.last(), QStringLiteral("seek 29000"));
}

TEST(PositionBarWindow, WithoutSyncTimesTheMarkerMovesProportionallyAndClicksDoNothing)
{
    BarWindow t;
    t.f().para_SYNC = 0;
    t.player.pos = 15000;
    t.w->follow().display().Timer2_Timer();
    const qint32 expected = 15000 * (t.m().formWidth() - 4340) / 30000 + 4140;
    EXPECT_NEAR(twips::geometry(*t.ui().Label1).left, expected, 15);
    t.clickAt(4140, 2100);
    EXPECT_TRUE(t.player.calls.isEmpty());
}

TEST(PositionBarWindow, TheStretchesAndTheClickAreaFollowTheWindowsWidth)
{
    BarWindow t;
    for (const int width : {1600, 800}) {
        SCOPED_TRACE(width);
        t.player.pos = 25000;
        t.w->resize(width, 700);
        QCoreApplication::processEvents();
        const qint32 right = t.m().formWidth() - 200;
        const twips::Rect bar = twips::geometry(*t.ui().positionBar);
        EXPECT_NEAR(bar.left + bar.width, right, 30);
        // Three paragraphs of 10 s share the new bar; the marker stands in the third.
        EXPECT_EQ(t.f().bar_SEGMENT[3].x + t.f().bar_SEGMENT[3].width, right - 4140);
        EXPECT_NEAR(t.f().bar_SEGMENT[2].x, (right - 4140) / 3, 1);
        EXPECT_GT(twips::geometry(*t.ui().Label1).left, 4140 + t.f().bar_SEGMENT[3].x);
        // The middle of the bar is the second paragraph; the far right end the last.
        t.clickAt(4140 + (right - 4140) / 2, 2100);
        EXPECT_EQ(t.f().para_NOW, 2);
        t.clickAt(right - 15, 2100);
        EXPECT_EQ(t.f().para_NOW, 3);
    }
}

}  // namespace
