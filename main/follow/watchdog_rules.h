#pragma once
// The watchdogs of play lists and looped clips: near the end of a long clip a play list
// moves to its next entry and the clip of a linked lesson or a binder entry starts again;
// an entry of a play list that does not get going is skipped after the connection delay.

#include <QtGlobal>

namespace watch {

// The rules act only on clips longer than this, this far before their end.
inline constexpr qint64 kLongClip = 10000;
inline constexpr qint64 kEndMargin = 500;

enum class ClipEnd {
    Nothing,
    NextEntry,  // play_mod 14
    Loop,       // play_mod 19, 20, 21: seek to 1 ms and play
};
// Every 300 ms.
ClipEnd clipEnd(bool wavePause, int play_mod, qint64 length, qint64 position);

struct Stall {
    qint16 ticks = 0;
    bool skip = false;  // move to the next entry
};
// Every second while a play list plays (play_mod 14, not paused by the user): a second
// counts while the entry is contacting, buffering or stopped (an address that never answers,
// an entry that ended), whatever its length; the count starts again while it plays, so a
// live stream (length 0) playing is never skipped. `playState` is the player's.
Stall stall(qint16 ticks, qint16 maxDelay, int playState);

}  // namespace watch
