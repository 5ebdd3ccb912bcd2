#pragma once
// The position bar's geometry (twips, in the window's own coordinates): paragraph k owns
// a stretch of the bar as long as its share of the clip, painted in colour index k. Also
// the searches the follow-along shares: the paragraph or sentence playing at a position.

#include "main/program/main_fields.h"

#include <QVector>
#include <optional>

namespace bar {

inline constexpr qint32 kLeft = 4140;        // left end of the bar
inline constexpr qint32 kRightMargin = 200;  // the bar ends this far inside the window's width
inline constexpr qint32 kEndMargin = 400;    // clip end mark = length - 400
inline constexpr qint32 kBandTop = 2061;     // the painted band: 150 lines from here
inline constexpr qint32 kBandHeight = 150;
inline constexpr qint32 kClickTop = 1900;    // the click area reaches above and below the band
inline constexpr qint32 kClickBottom = 2300;

inline qint32 rightEnd(qint32 windowWidth) { return windowWidth - kRightMargin; }

// 0x00RRGGBB of a colour index: index mod 4 gives red, black, blue, yellow.
quint32 colourRgb(int index);

struct Paint {
    qint32 fromX = 0;  // window twips
    qint32 toX = 0;
    int colourIndex = 0;
};

using Segments = std::array<bar_SEGMENT_REC, 32>;

struct Layout {
    qint32 endMark = 0;
    Segments segments{};
    QVector<Paint> paints;
};

// Lays the bar out for paragraphs 1..num of `points` (num 0 counts as one paragraph)
// in a clip of `length` ms (over 400) and a window `windowWidth` twips wide. Entries of
// `segments` beyond num are kept from `previous`.
Layout layOut(const std::array<qint32, 32>& points, int num, qint64 length, qint32 windowWidth,
              const Segments& previous);

// The paragraph count the follow-along works with: 0 counts as one, and no more than the
// tables hold.
int paragraphCount(int num);

// The first k in 1..num with points[k] <= p < points[k + 1]; nullopt when there is none.
std::optional<int> paragraphAt(const std::array<qint32, 32>& points, int num, qint64 p);

// The first j in 1..last with start j - 150 <= p < start j+1 - 150: the sentence shown
// at p, 150 ms ahead of the sound; nullopt when none. For a paragraph's sentences and for the
// whole-text subtitle.
std::optional<int> sentenceAt(const std::array<qint32, 51>& starts, int last, qint64 p);
std::optional<int> sentenceAt(const std::array<sentence_LIST_REC, 202>& list, int last, qint64 p);

// The marker's left edge while the position is p: over the whole bar without sync times,
// else within the playing paragraph's stretch; nullopt when no paragraph plays at p.
std::optional<qint32> markerLeft(const MainFields& f, qint64 p, qint64 length, qint32 windowWidth);

// Whether a press at (x, y) twips falls in the click area.
bool inClickArea(qint32 x, qint32 y, qint32 windowWidth);

// The paragraph of a click at window x: the first k with segment k's x <= d < segment
// k + 1's x, d measured from the bar's left end; the last paragraph when there is none.
int paragraphOfClick(const Segments& segments, int num, qint32 x);

}  // namespace bar
