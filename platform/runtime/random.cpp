/*
 * IRandom::pick turns any rnd() value in [0, 1) into a choice from 1 to n. ClockSeededRandom is a
 * splitmix64 generator whose state randomize() seeds from the current clock milliseconds.
 */
#include "platform/clock.h"
#include "platform/random.h"

#include <QDateTime>
#include <algorithm>

int IRandom::pick(int n)
{
    // For n = 6, rnd 0.999 gives 5 + 1 = 6. The clamp keeps the result at 1 when n is zero or
    // negative, and at n if rnd() ever reached 1.
    return std::clamp(static_cast<int>(n * rnd()) + 1, 1, std::max(n, 1));
}

ClockSeededRandom::ClockSeededRandom(quint32 seed) { this->seed(seed); }

void ClockSeededRandom::seed(quint32 seed) { state_ = 0x9E3779B97F4A7C15ull ^ seed; }

void ClockSeededRandom::randomize()
{
    seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

double ClockSeededRandom::rnd()
{
    // splitmix64: small, fast, good enough for picking sayings and greetings.
    quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits scaled by 2^-53 give a double in [0, 1) that is never 1.
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}
