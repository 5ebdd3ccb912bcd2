// The position bar's geometry: the layout of the paragraph segments, the marker and the
// paragraph under a click.
#include "main/follow/bar_layout.h"

#include <gtest/gtest.h>

namespace {

// Builds a paragraph start table in the layout's 1-based form. Entry 0 stays zero and the given
// starts fill entries 1 onward, so points({0, 10000}) sets p[1]=0 and p[2]=10000.
std::array<qint32, 32> points(std::initializer_list<qint32> starts)
{
    std::array<qint32, 32> p{};
    int k = 1;
    for (qint32 s : starts)
        p[k++] = s;
    return p;
}

TEST(BarLayout, ThreeParagraphsOfTheWorkedExample)
{
    // A 40,400 ms clip gives an end mark of 40,000, and an 8,340-twip window leaves a bar from
    // 4,140 to 8,140, a span of 4,000 twips. Each paragraph takes its share of that span: 10,000
    // of 40,000 ms is 1,000 twips, and the last paragraph, 20,000 ms long, gets 2,000.
    const bar::Layout l = bar::layOut(points({0, 10000, 20000}), 3, 40400, 8340, {});
    EXPECT_EQ(l.endMark, 40000);
    EXPECT_EQ((std::vector<int>{l.segments[1].x, l.segments[2].x, l.segments[3].x}), (std::vector<int>{0, 1000, 2000}));
    EXPECT_EQ((std::vector<int>{l.segments[1].width, l.segments[2].width, l.segments[3].width}),
              (std::vector<int>{1000, 1000, 2000}));
    ASSERT_EQ(l.paints.size(), 3);
    // The whole bar black, then each later paragraph over the rest of it in its colour.
    EXPECT_EQ((std::vector<int>{l.paints[0].fromX, l.paints[0].toX, l.paints[0].colourIndex}),
              (std::vector<int>{4140, 8140, 1}));
    // Paragraph 3 begins at 4,140 + 2,000 = 6,140 and runs to the bar's right end at 8,140.
    EXPECT_EQ((std::vector<int>{l.paints[2].fromX, l.paints[2].toX, l.paints[2].colourIndex}),
              (std::vector<int>{6140, 8140, 3}));
}

TEST(BarLayout, NoParagraphsCountAsOneAndThirtyFit)
{
    // With no paragraphs, the whole 4,000-twip span is a single segment, painted once.
    const bar::Layout none = bar::layOut(points({}), 0, 10400, 8340, {});
    EXPECT_EQ(none.segments[1].width, 4000);
    EXPECT_EQ(none.paints.size(), 1);

    std::array<qint32, 32> thirty{};
    for (int k = 1; k <= 30; ++k)
        thirty[k] = (k - 1) * 1024;
    // Thirty paragraphs 1,024 ms apart, an end mark of 32,768 and a 3,200-twip span. Paragraph 30
    // starts at 29 × 1,024 = 29,696 ms, which maps to 2,900 twips, and it takes the remaining 300.
    const bar::Layout l = bar::layOut(thirty, 30, 32768 + 400, 4140 + 3200 + 200, {});
    EXPECT_EQ(l.segments[30].x, 2900);
    EXPECT_EQ(l.segments[30].width, 300);
}

TEST(BarColours, BlackBlueYellowRedFromParagraphOne)
{
    // Index 5 comes back to black, the same as index 1.
    EXPECT_EQ((std::vector<quint32>{bar::colourRgb(1), bar::colourRgb(2), bar::colourRgb(3), bar::colourRgb(4),
                                    bar::colourRgb(5)}),
              (std::vector<quint32>{0x000000, 0x0000FF, 0xFFFF00, 0xFF0000, 0x000000}));
}

TEST(BarMarker, WithinTheParagraphsStretchOrOverTheWholeBar)
{
    MainFields f;
    f.para_NUM = 2;
    f.para_POINT = points({0, 180000, 200000});
    f.bar_SEGMENT[1] = {0, 15000};
    f.bar_SEGMENT[2] = {15000, 1000};
    f.para_SYNC = 1;
    // A 3-minute paragraph on a 15,000-twip stretch: 179,999 x 15,000 passes 32 bits.
    EXPECT_EQ(bar::markerLeft(f, 179999, 200400, 40000), 4140 + 14999);
    // 190,000 is 10,000 ms into paragraph 2's 20,000 ms, so the marker sits halfway along its
    // 1,000-twip stretch, which starts at 15,000.
    EXPECT_EQ(bar::markerLeft(f, 190000, 200400, 40000), 4140 + 15000 + 500);
    EXPECT_FALSE(bar::markerLeft(f, 200000, 200400, 40000));  // past the last boundary: stays put

    f.para_SYNC = 0;
    // With para_SYNC 0 the marker runs over the whole bar: 100,000 of the 200,000 ms end mark,
    // across an 8,000-twip span, gives 4,000.
    EXPECT_EQ(bar::markerLeft(f, 100000, 200400, 4140 + 200 + 8000), 4140 + 4000);
}

TEST(BarClick, TheParagraphUnderTheClick)
{
    bar::Segments s{};
    s[1] = {0, 1000};
    s[2] = {1000, 1000};
    s[3] = {2000, 2000};
    struct Case {
        qint32 x;
        int paragraph;
    } cases[] = {{4140, 1}, {5139, 1}, {5140, 2}, {6140, 3}, {8140, 3}, {9999, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(bar::paragraphOfClick(s, 3, c.x), c.paragraph) << c.x;

    // The click area takes x from 4,140 to 8,140 and y from 1,900 to 2,300, with both ends
    // included. Each false case below lies one twip outside.
    EXPECT_TRUE(bar::inClickArea(4140, 1900, 8340));
    EXPECT_TRUE(bar::inClickArea(8140, 2300, 8340));
    EXPECT_FALSE(bar::inClickArea(4139, 2000, 8340));
    EXPECT_FALSE(bar::inClickArea(8141, 2000, 8340));
    EXPECT_FALSE(bar::inClickArea(5000, 1899, 8340));
    EXPECT_FALSE(bar::inClickArea(5000, 2301, 8340));
}

TEST(FollowSearches, ParagraphAndSentenceAtAPosition)
{
    const auto p = points({1000, 5000, 9000, 12000});
    // Entry num+1 (12,000 here) closes the last paragraph, so a position before entry 1 or at that
    // end finds no paragraph.
    EXPECT_FALSE(bar::paragraphAt(p, 3, 999));
    EXPECT_EQ(bar::paragraphAt(p, 3, 1000), 1);
    EXPECT_EQ(bar::paragraphAt(p, 3, 11999), 3);
    EXPECT_FALSE(bar::paragraphAt(p, 3, 12000));

    std::array<qint32, 51> starts{};
    starts[1] = 1000;
    starts[2] = 2000;
    starts[3] = 3000;
    // Each sentence is shown from 150 ms before its start until 150 ms before the next.
    EXPECT_FALSE(bar::sentenceAt(starts, 49, 849));
    // Sentence 1's window opens at 850 and ends at 1,849.
    EXPECT_EQ(bar::sentenceAt(starts, 49, 850), 1);
    EXPECT_EQ(bar::sentenceAt(starts, 49, 1849), 1);
    EXPECT_EQ(bar::sentenceAt(starts, 49, 1850), 2);
    EXPECT_FALSE(bar::sentenceAt(starts, 49, 2850));  // past the start of the last entry
}

}  // namespace
