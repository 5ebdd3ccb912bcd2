// The arithmetic of the time bar, the progress and the time points.
#include "classroom/time_bar.h"

#include <gtest/gtest.h>

namespace {

LessonRecord lessonWith(std::initializer_list<qint32> times, qint64 clipEnd)
{
    LessonRecord l;
    for (const qint32 t : times)
        l.point(++l.timeCount) = {t, QStringLiteral("p%1.htm").arg(l.timeCount)};
    l.point(l.timeCount + 1).time = static_cast<qint32>(clipEnd);
    return l;
}

TEST(TimeBar, SegmentsFollowThePointsAndTheLastReachesTheEnd)
{
    // The bar of three points at 0, 10 and 20 s in a 40 s clip over a 9000-twip browser.
    const LessonRecord l = lessonWith({0, 10000, 20000}, 40000);
    const QVector<timebar::Segment> s = timebar::segments(l, 40000, 200, 9000);
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0].start, 200);
    EXPECT_EQ(s[0].end, 2450);
    EXPECT_EQ(s[1].start, 2450);
    EXPECT_EQ(s[1].end, 4700);
    EXPECT_EQ(s[2].start, 4700);
    EXPECT_EQ(s[2].paintedEnd, 9200);
    EXPECT_EQ(s[2].end, 9200);
    EXPECT_EQ(s[0].colourIndex, 1);
    EXPECT_EQ(s[2].colourIndex, 3);

    // Widths round down; the stored end of the last segment is still B + W.
    const LessonRecord odd = lessonWith({0, 333, 666}, 1000);
    const QVector<timebar::Segment> o = timebar::segments(odd, 1000, 0, 100);
    EXPECT_EQ(o[0].paintedEnd, 33);
    EXPECT_EQ(o[2].paintedEnd, 99);
    EXPECT_EQ(o[2].end, 100);
}

TEST(TimeBar, NoBarForAClipThatEndsBeforeItsFirstPointAndNoClickOnABackwardSegment)
{
    EXPECT_TRUE(timebar::segments(lessonWith({30000, 40000}, 30000), 30000, 0, 9000).isEmpty());
    EXPECT_TRUE(timebar::segments(lessonWith({0, 100}, 0), 0, 0, 9000).isEmpty());

    // Points out of order: the backward segment is not painted and no click finds it.
    const QVector<timebar::Segment> s = timebar::segments(lessonWith({0, 20000, 10000}, 40000), 40000, 0, 9000);
    ASSERT_EQ(s.size(), 3);
    EXPECT_TRUE(s[0].painted());
    EXPECT_FALSE(s[1].painted());
    for (int x = 0; x <= 9000; x += 50)
        EXPECT_NE(timebar::segmentAt(s, x), 2) << x;
}

TEST(TimeBar, AClickFindsTheSegmentStrictlyInsideOrTheClipEnd)
{
    const QVector<timebar::Segment> s = timebar::segments(lessonWith({0, 10000, 20000}, 40000), 40000, 0, 9000);
    const struct {
        int x;
        int segment;
    } cases[] = {{1, 1}, {2249, 1}, {2250, 4}, {2251, 2}, {4499, 2}, {4501, 3}, {8999, 3}, {0, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(timebar::segmentAt(s, c.x), c.segment) << c.x;
}

TEST(TimeBar, TheSeekBandAndTheProportionalSeek)
{
    EXPECT_TRUE(timebar::inSeekBand(200, 300, 200, 9000));
    EXPECT_TRUE(timebar::inSeekBand(9000, 450, 200, 9000));
    EXPECT_FALSE(timebar::inSeekBand(9001, 400, 200, 9000));  // the last 200 twips do not seek
    EXPECT_FALSE(timebar::inSeekBand(199, 400, 200, 9000));
    EXPECT_FALSE(timebar::inSeekBand(500, 299, 200, 9000));
    EXPECT_FALSE(timebar::inSeekBand(500, 451, 200, 9000));
    EXPECT_FALSE(timebar::inSeekBand(200, 400, 200, 0));  // no browser width, no seek
    EXPECT_FALSE(timebar::inSeekBand(200, 400, 200, -500));

    EXPECT_EQ(timebar::proportionalSeek(300, 200, 9000, 90000), 1000);
    EXPECT_EQ(timebar::proportionalSeek(350, 200, 9000, 90000), 1500);
    EXPECT_EQ(timebar::proportionalSeek(201, 200, 9000, 100), 0);
}

TEST(TimeBar, ProgressInPercent)
{
    const LessonRecord timed = lessonWith({5000, 10000}, 40000);
    EXPECT_EQ(timebar::progressPercent(timed, 25000, 40000), 50);  // counted from the first point
    EXPECT_EQ(timebar::progressPercent(timed, 1000, 40000), 0);   // before it: not below 0
    const LessonRecord plain = lessonWith({}, 0);
    EXPECT_EQ(timebar::progressPercent(plain, 20000, 40000), 50);
    EXPECT_EQ(timebar::progressPercent(plain, 40000, 40000), 100);
    EXPECT_EQ(timebar::progressPercent(plain, 199, 40000), 0);
    EXPECT_EQ(timebar::progressPercent(plain, 200, 40000), 1);
}

TEST(TimeBar, ThePageIsThatOfTheLatestPointAtOrBeforeThePosition)
{
    const struct {
        std::initializer_list<qint32> times;
        qint64 pos;
        int point;
    } cases[] = {
        {{0, 3000, 6000}, 1, 1},          // the repeat's seek to 1 ms
        {{0, 3000, 6000}, 2999, 1},
        {{0, 3000, 6000}, 3000, 2},
        {{0, 3000, 6000}, 11999, 3},
        {{500, 3000}, 100, 0},            // before the first point: none
        {{0, 6000, 3000}, 4000, 3},       // out of order: the latest time, not the last listed
        {{0, 3000, 3000}, 3500, 3},       // equal times: the later one
        {{}, 5000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(timebar::pointReached(lessonWith(c.times, 12000), c.pos), c.point) << c.pos;
}

}  // namespace
