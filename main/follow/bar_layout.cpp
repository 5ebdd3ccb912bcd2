/*
 * Works out the position bar and answers position queries over the follow-along tables. layOut
 * turns paragraph points into cumulative segment offsets and widths plus a list of paints.
 * markerLeft and paragraphOfClick then read those segments back to map a time to x and an x to a
 * paragraph. The sentence searches share one loop over either start table.
 */
#include "main/follow/bar_layout.h"

#include <algorithm>
#include <cmath>

namespace bar {

namespace {

template <class StartOf>
std::optional<int> firstSentenceAt(StartOf startOf, int last, int size, qint64 p)
{
    constexpr qint64 kLead = 150;
    // j + 1 < size keeps the read of start j + 1 inside the array. Example: starts 1000 and 3000
    // give sentence j for p in [850, 2850).
    for (int j = 1; j <= last && j + 1 < size; ++j) {
        // The whole window moves ahead, so each sentence (not only the first) shows early.
        if (startOf(j) - kLead <= p && p < startOf(j + 1) - kLead)
            return j;
    }
    return std::nullopt;
}

qint32 clamp32(double v)
{
    // The value is floored and clamped to the 32-bit range before the cast, so huge ratios
    // saturate instead of overflowing.
    return static_cast<qint32>(std::clamp(std::floor(v), -2147483648.0, 2147483647.0));
}

}  // namespace

quint32 colourRgb(int index)
{
    // The double modulo maps negative indices into 0..3, so -1 gives yellow.
    switch (((index % 4) + 4) % 4) {
    case 0: return 0xFF0000;
    case 1: return 0x000000;
    case 2: return 0x0000FF;
    default: return 0xFFFF00;
    }
}

// Example: 0 gives 1 and 45 gives 30. With 30, points[k + 1] reaches index 31 at most.
int paragraphCount(int num) { return std::clamp(num, 1, 30); }

Layout layOut(const std::array<qint32, 32>& points, int num, qint64 length, qint32 windowWidth,
              const Segments& previous)
{
    Layout l;
    l.segments = previous;
    const int n = paragraphCount(num);
    const qint64 clip = length - kEndMargin;
    l.endMark = static_cast<qint32>(std::min<qint64>(clip, 2147483647));
    const qint32 right = rightEnd(windowWidth);
    const qint32 span = right - kLeft;
    // The whole bar is painted in colour 1 first, and each later paint covers it from its
    // paragraph's start to the right end.
    l.paints.append({kLeft, right, 1});
    qint32 x = 0;
    l.segments[1].x = 0;
    for (int k = 2; k <= n; ++k) {
        // Example: width 12000 gives a span of 7660. Points 0 and 12000 in a 59600 ms clip give
        // segment 1 a width of 1542, and the last segment takes the remaining 6118.
        const qint32 w = clamp32(double(qint64(points[k]) - points[k - 1]) / double(clip) * span);
        x += w;
        l.segments[k].x = x;
        l.segments[k - 1].width = w;
        l.paints.append({kLeft + x, right, k});
    }
    // The last width absorbs the rounding. With one paragraph the loop is skipped and segment 1
    // spans the whole bar.
    l.segments[n].width = span - l.segments[n].x;
    return l;
}

std::optional<int> paragraphAt(const std::array<qint32, 32>& points, int num, qint64 p)
{
    const int n = paragraphCount(num);
    for (int k = 1; k <= n; ++k) {
        if (points[k] <= p && p < points[k + 1])
            return k;
    }
    return std::nullopt;
}

std::optional<int> sentenceAt(const std::array<qint32, 51>& starts, int last, qint64 p)
{
    return firstSentenceAt([&](int j) { return qint64(starts[j]); }, last, int(starts.size()), p);
}

std::optional<int> sentenceAt(const std::array<sentence_LIST_REC, 202>& list, int last, qint64 p)
{
    return firstSentenceAt([&](int j) { return qint64(list[j].start); }, last, int(list.size()), p);
}

std::optional<qint32> markerLeft(const MainFields& f, qint64 p, qint64 length, qint32 windowWidth)
{
    if (f.para_SYNC == 0) {
        const double share = double(p) / double(length - kEndMargin);
        return clamp32(share * (windowWidth - kRightMargin - kLeft)) + kLeft;
    }
    const std::optional<int> k = paragraphAt(f.para_POINT, f.para_NUM, p);
    if (!k)
        return std::nullopt;
    const qint64 from = f.para_POINT[*k];
    const qint64 to = f.para_POINT[*k + 1];
    // 64 bits: a long paragraph's elapsed ms times its width passes 32 bits.
    const qint64 elapsed = (p - from) * qint64(f.bar_SEGMENT[*k].width);
    // Example: a paragraph of 12000..59600 at x 1542 and width 6118, with p 35800, gives 4140 +
    // 1542 + 3059 = 8741.
    return kLeft + f.bar_SEGMENT[*k].x + clamp32(double(elapsed) / double(to - from));
}

bool inClickArea(qint32 x, qint32 y, qint32 windowWidth)
{
    return x >= kLeft && x <= rightEnd(windowWidth) && y >= kClickTop && y <= kClickBottom;
}

int paragraphOfClick(const Segments& segments, int num, qint32 x)
{
    const int n = paragraphCount(num);
    const qint32 d = x - kLeft;
    // A click left of the bar or past the last segment's start matches no pair and falls to
    // paragraph n.
    for (int k = 1; k < n; ++k) {
        if (segments[k].x <= d && d < segments[k + 1].x)
            return k;
    }
    return n;
}

}  // namespace bar
