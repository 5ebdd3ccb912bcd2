/*
 * Checks the widget helpers in isolation. It covers twips-to-pixel conversion and twips-based
 * placement of a child widget, VB colour values and system colours, the PositionBar's list of
 * painted spans and its drawing, and the fixed set of numbered pictures in imagelist. Pixel checks
 * read back a grab of the widget rather than its internal state.
 */
#include "platform/widgets/image_list.h"
#include "platform/widgets/position_bar.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/vb_color.h"

#include "platform/runtime/vb_error.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(Twips, FifteenToAPixel)
{
    // At 15 twips to a pixel results round to nearest: 4140/15 = 276, 7/15 gives 0, 8/15 gives 1,
    // -200/15 = -13.3 gives -13, and 1024*15 = 15360.
    EXPECT_EQ(twips::toPixels(4140), 276);
    EXPECT_EQ(twips::toPixels(7), 0);
    EXPECT_EQ(twips::toPixels(8), 1);
    EXPECT_EQ(twips::toPixels(-200), -13);
    EXPECT_EQ(twips::fromPixels(1024), 15360);

    QWidget parent;
    QWidget child(&parent);
    // All four values are multiples of 15 (8, 152, 1004 and 33 pixels), so reading them back in
    // twips is exact.
    twips::place(child, 120, 2280, 15060, 495);
    const twips::Rect r = twips::geometry(child);
    EXPECT_EQ(r.left, 120);
    EXPECT_EQ(r.top, 2280);
    EXPECT_EQ(r.width, 15060);
    EXPECT_EQ(r.height, 495);
    // setLeft and setWidth change one field each; top is expected to keep its earlier value.
    twips::setLeft(child, 4200);
    twips::setWidth(child, 375);
    EXPECT_EQ(twips::geometry(child).left, 4200);
    EXPECT_EQ(twips::geometry(child).width, 375);
    EXPECT_EQ(twips::geometry(child).top, 2280);
    // A negative height ends up as a height of 0 pixels.
    twips::setHeight(child, -100);  // a layout on a tiny window
    EXPECT_EQ(child.height(), 0);
}

TEST(VbColor, ColourValuesAndSystemColours)
{
    // In a VB colour red is the low byte and blue the high byte. So 0xFF0000 is blue, 128 is red
    // 128, and 32768 (0x8000) is green 128.
    EXPECT_EQ(vbcolor::toQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(vbcolor::toQColor(128), QColor(128, 0, 0));
    EXPECT_EQ(vbcolor::toQColor(32768), QColor(0, 128, 0));
    EXPECT_EQ(vbcolor::toQColor(0xC0C0C0), QColor(192, 192, 192));
    QPalette p;
    p.setColor(QPalette::HighlightedText, QColor(1, 2, 3));
    // A value with the high bit set names a system colour, read from the palette passed in;
    // 0x8000000E maps to HighlightedText here.
    EXPECT_EQ(vbcolor::toQColor(0x8000000Eu, p), QColor(1, 2, 3));
}

TEST(PositionBar, KeepsPaintedSpansAndDrawsThem)
{
    PositionBar bar;
    // The bar is sized in pixels for 9000 twips, while spans are given in twips.
    bar.resize(twips::toPixels(9000), 10);
    bar.paintSpan(Qt::black, 0, 9000);
    bar.paintSpan(Qt::blue, 3000, 9000);
    bar.paintSpan(Qt::yellow, 6000, 9000);
    ASSERT_EQ(bar.spans().size(), 3);

    const QImage image = bar.grab().toImage();
    // Each later span starts further right and is drawn over the earlier ones. So the three sample
    // points, one inside each third, show the three colours.
    EXPECT_EQ(QColor(image.pixel(twips::toPixels(1500), 5)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(twips::toPixels(4500), 5)), QColor(Qt::blue));
    EXPECT_EQ(QColor(image.pixel(twips::toPixels(7500), 5)), QColor(Qt::yellow));

    // Painting the whole bar again forgets what it covers; the spans stay few.
    for (int i = 0; i < 100; ++i)
        bar.paintSpan(Qt::black, 0, 9000);
    // A span fully covered by a later one is dropped, so 100 full repaints leave one span.
    ASSERT_EQ(bar.spans().size(), 1);
    EXPECT_EQ(QColor(bar.grab().toImage().pixel(twips::toPixels(7500), 5)), QColor(Qt::black));
}

TEST(ImageList, EveryPictureTheWindowsAskForIsDrawn)
{
    QList<int> wanted = {1, 2, 3, 4, 5, 6, 19, 21, 31, 32, 33, 34, 35, 36, 38};
    for (int n = 41; n <= 58; ++n)
        wanted << n;
    wanted << 7 << 8 << 9 << 10 << 11 << 12 << 61 << 62 << 63 << 64;

    QSet<QByteArray> drawings;
    for (const int n : wanted) {
        ASSERT_TRUE(imagelist::has(n)) << n;
        drawings.insert(imagelist::svg(n));
        const QImage image = imagelist::pixmap(n, QSize(32, 32)).toImage();
        int inked = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                inked += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
        // More than 30 of the 1024 pixels must have some alpha.
        EXPECT_GT(inked, 30) << "picture " << n << " is blank";
        EXPECT_FALSE(imagelist::icon(n).isNull()) << n;
    }
    // Distinct SVG sources per number, and numbers() must list exactly the numbers wanted.
    EXPECT_EQ(drawings.size(), wanted.size()) << "two numbers share a drawing";
    EXPECT_EQ(imagelist::numbers().size(), wanted.size());
    EXPECT_THROW(imagelist::icon(20), vb::VbError);
}

}  // namespace
