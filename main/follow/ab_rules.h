#pragma once
// The A and B points of a vorezu lesson: the A point, the B point and the carrying over of
// B as the next A make the paragraph table [0, A), [A, B), [B, L - 400); a double-clicked
// section mark starts the A-B loop that the follow-along engine repeats.

#include <QString>

struct MainFields;

namespace ab {

// The A and B commands need a clip longer than this.
inline constexpr qint64 kLongClip = 10000;
// A section repeats only when its end lies more than this after its start.
inline constexpr qint64 kShortestSection = 400;

enum class Refusal {
    None,
    NoValidFile,   // "没有打开有效文件！"
    StartFirst,    // "先设置开始点！"
    BadEnd,        // "非法的结束点位置！"
    BothFirst,     // "先设置开始点和结束点！"
};
QString message(Refusal refusal);

// Each takes the clip length and the player's position; on success the table is set, the
// bar is to be repainted, and sync_EDIT is True.
Refusal setStart(MainFields& f, qint64 length, qint64 position);
Refusal setEnd(MainFields& f, qint64 length, qint64 position);
Refusal carryOver(MainFields& f, qint64 length);

// A section mark from `start` to `end` ms double-clicked: its end is kept within the clip
// end mark; a section longer than 400 ms becomes the A-B loop (ab_REPEAT, ab_START,
// ab_END, para_COUNTER 1) and true is returned, the player then to seek to ab_START.
bool startSection(MainFields& f, qint32 start, qint32 end, qint64 length);

}  // namespace ab
