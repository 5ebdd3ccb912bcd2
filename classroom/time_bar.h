#pragma once
// The arithmetic of lesson playback: the time bar above the lesson page, one segment per
// time point, the seek a click on it asks for, the progress in percent and the time point
// the audio has reached. Geometry is in twips on the window: the bar lies over the
// browser, from its left B over its width W.

#include "classroom/lesson_server_files.h"

#include <QVector>

namespace timebar {

// The band that a click seeks in; the bar itself is painted from y 301 to 450.
inline constexpr int kBandTop = 300;
inline constexpr int kBandBottom = 450;
// Clips up to this length get no bar and no repeat.
inline constexpr qint64 kShortClip = 10000;

struct Segment {
    int start = 0;
    int end = 0;         // the segment as clicks find it: the last one reaches B + W
    int paintedEnd = 0;  // where its painting ends
    int colourIndex = 0;
    bool painted() const { return paintedEnd >= start; }
};

// The segments of a lesson with more than one time point whose clip end is stored as
// point n + 1; none when the clip does not run past its first point. A segment whose
// point comes before the one before it has a negative width: it is not painted and no
// click finds it.
QVector<Segment> segments(const LessonRecord& lesson, qint64 len, int barLeft, int barWidth);

// The segment (1..n) with x strictly inside; n + 1 (the clip end) when none has.
int segmentAt(const QVector<Segment>& segments, int x);

// A left click here may seek.
bool inSeekBand(int x, int y, int barLeft, int barWidth);

// The position that a click at x asks for in a lesson without a bar (W > 0).
qint64 proportionalSeek(int x, int barLeft, int barWidth, qint64 len);

// The progress slider's value for the position (len > 0, pos <= len).
int progressPercent(const LessonRecord& lesson, qint64 pos, qint64 len);

// The time point (1..n) whose page belongs at the position: the latest at or before it
// (the later one of equal times); 0 when the position comes before every point.
int pointReached(const LessonRecord& lesson, qint64 pos);

}  // namespace timebar
