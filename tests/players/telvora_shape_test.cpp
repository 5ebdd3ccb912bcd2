// On a real (virtual) X display: the TV set covers the screen only inside its shapes, so
// the screen shows what lay behind at the window's own corner.
#include "players/frm_shaper.h"
#include "tests/players/players_rig.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

QColor screenPixel(QPoint at)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

TEST(TelvoraShape, TheScreenShowsTheBackgroundOutsideTheShapes)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    PlayerRig<frm_shaper> t;
    frm_shaper& w = *t.window;
    const QPoint corner = w.pos();  // Form_Load centred the window
    const QPoint body = corner + QPoint(180, 200);
    const QColor behindCorner = screenPixel(corner);
    const QColor behindBody = screenPixel(body);

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Painting reaches the screen after the exposure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenPixel(body) != behindBody; }, 5000));
    EXPECT_EQ(w.pos(), corner);
    EXPECT_EQ(screenPixel(corner), behindCorner);
    EXPECT_EQ(screenPixel(body), QColor(0x33, 0x3d, 0x4a));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);  // the platform of the environment: xcb on the virtual display
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
