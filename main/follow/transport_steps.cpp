/*
 * Maps play_mod to what previous and next step through, tells audio modes from reading modes, and
 * wraps a 1-based position.
 */
#include "main/follow/transport_steps.h"

namespace transport {

Step stepOf(int play_mod)
{
    switch (play_mod) {
    case 0: return Step::EnCnRecord;
    case 2: return Step::VoiceSkip;
    case 3:
    case 4:
    case 6: return Step::ReadItem;
    case 10:
    case 18: return Step::Paragraph;
    case 13: return Step::File;
    case 14: return Step::ListEntry;
    default: return Step::Nothing;
    }
}

bool isAudioMode(int play_mod) { return play_mod >= 10 && play_mod != 11 && play_mod != 16 && play_mod != 17; }

bool isSpeechMode(int play_mod) { return play_mod >= 0 && play_mod <= 9; }

qint16 wrapped(int now, int d, int count)
{
    int next = now + d;
    // Example: wrapped(4, +1, 4) is 1 and wrapped(1, -1, 4) is 4.
    if (next > count)
        next = 1;
    else if (next < 1)
        next = count;
    return static_cast<qint16>(next);
}

}  // namespace transport
