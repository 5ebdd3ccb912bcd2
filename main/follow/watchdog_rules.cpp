/*
 * Pure decisions for the watchdogs, taken from the player's state: what to do near the end of a
 * long clip, and how a stall count moves.
 */
#include "main/follow/watchdog_rules.h"

#include "platform/player.h"

namespace watch {

ClipEnd clipEnd(bool wavePause, int play_mod, qint64 length, qint64 position)
{
    // Example: a 60000 ms clip acts from 59500 ms on, and a 10000 ms clip never does.
    if (wavePause || length <= kLongClip || position < length - kEndMargin)
        return ClipEnd::Nothing;
    if (play_mod == 14)
        return ClipEnd::NextEntry;
    if (play_mod == 19 || play_mod == 20 || play_mod == 21)
        return ClipEnd::Loop;
    return ClipEnd::Nothing;
}

Stall stall(qint16 ticks, qint16 maxDelay, int playState)
{
    switch (playState) {
    case kPlayPlaying: return {0, false};
    case kPlayStopped:
    case kPlayContacting:
    case kPlayBuffering: {
        const qint16 counted = static_cast<qint16>(ticks + 1);
        return {counted, counted >= maxDelay};
    }
    default: return {ticks, false};  // paused or seeking: the count waits
    }
}

}  // namespace watch
