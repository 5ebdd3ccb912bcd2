#include "platform/clock.h"

double IClock::timer() const
{
    const QTime t = now().time();
    return t.msecsSinceStartOfDay() / 1000.0;
}
