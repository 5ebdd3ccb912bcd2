/*
 * Rate 5 gives 175 × √3, rounded to 303; rate 10's 525 is clamped to 450.
 */
#include "platform/espeak/words_per_minute.h"

#include <algorithm>
#include <cmath>

int wordsPerMinute(int rate)
{
    const double wpm = 175.0 * std::pow(3.0, rate / 10.0);
    return std::clamp(int(std::lround(wpm)), 80, 450);
}
