/*
 * Gives seconds since midnight, with a millisecond fraction, from the current time, and
 * milliseconds from the steady clock.
 */
#include "platform/clock.h"

#include <chrono>

double IClock::timer() const
{
    const QTime t = now().time();
    return t.msecsSinceStartOfDay() / 1000.0;
}

qint64 SystemClock::monotonicMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
