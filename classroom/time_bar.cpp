/*
 * Turns a lesson's time points into bar segments, maps a click to a segment or a position, and
 * derives the progress percent and the point reached. segments reads point n + 1 as the clip end,
 * so that slot must hold it before the call.
 */
#include "classroom/time_bar.h"

#include <algorithm>
#include <cmath>

namespace timebar {

namespace {
// Bound on the running sum of widths, 536870912 twips either way.
constexpr qint64 kFar = 1 << 29;
}  // namespace

QVector<Segment> segments(const LessonRecord& lesson, qint64 len, int barLeft, int barWidth)
{
    QVector<Segment> out;
    const int n = lesson.timeCount;
    // The bar spans from the first point to the clip end. Example: points 0 and 5000, len 10000, W
    // 4000: segment 1 is 4000 * 5000 / 10000 = 2000 twips wide.
    const double span = static_cast<double>(len) - lesson.point(1).time;
    if (n < 1 || span <= 0)
        return out;
    qint64 acc = 0;
    for (int i = 1; i <= n; ++i) {
        const double step = static_cast<double>(barWidth) * (lesson.point(i + 1).time - lesson.point(i).time) / span;
        const qint64 before = acc;
        // Points far outside the clip give absurd widths: keep them within the window's reach.
        acc = std::clamp<qint64>(acc + static_cast<qint64>(std::clamp(std::floor(step), -2e9, 2e9)), -kFar, kFar);
        Segment s;
        s.start = static_cast<int>(barLeft + before);
        s.paintedEnd = static_cast<int>(barLeft + acc);
        // Only the last segment reaches B + W for clicks, taking up what flooring the widths left
        // over.
        s.end = i == n ? barLeft + barWidth : s.paintedEnd;
        s.colourIndex = i;
        out.append(s);
    }
    return out;
}

int segmentAt(const QVector<Segment>& segments, int x)
{
    for (int i = 0; i < segments.size(); ++i) {
        // The bounds are strict: an x exactly on a boundary matches no segment and falls through
        // to n + 1.
        if (segments[i].start < x && x < segments[i].end)
            return i + 1;
    }
    return static_cast<int>(segments.size()) + 1;
}

bool inSeekBand(int x, int y, int barLeft, int barWidth)
{
    // The rightmost 200 twips of the bar are outside the band.
    return barWidth > 0 && x >= barLeft && x <= barLeft + barWidth - 200 && y >= kBandTop && y <= kBandBottom;
}

qint64 proportionalSeek(int x, int barLeft, int barWidth, qint64 len)
{
    return static_cast<qint64>(std::floor(static_cast<double>(x - barLeft) / barWidth * static_cast<double>(len)));
}

int progressPercent(const LessonRecord& lesson, qint64 pos, qint64 len)
{
    if (lesson.timeCount > 1) {
        // Measured from the first point, rounded and clamped to 0..100; with one point or none it
        // is measured from 0 and not clamped.
        const double v = std::floor(static_cast<double>(pos - lesson.point(1).time) * 100 / len + 0.5);
        return static_cast<int>(std::clamp(v, 0.0, 100.0));
    }
    return static_cast<int>(std::floor(static_cast<double>(pos) / len * 100 + 0.5));
}

int pointReached(const LessonRecord& lesson, qint64 pos)
{
    int reached = 0;
    for (int k = 1; k <= lesson.timeCount; ++k) {
        const qint64 t = lesson.point(k).time;
        // Keeps the latest time at or before pos; the >= lets a later index win a tie.
        if (t <= pos && (reached == 0 || t >= lesson.point(reached).time))
            reached = k;
    }
    return reached;
}

}  // namespace timebar
