/*
 * Moves the plan counters on, wrapping to item 1. find_usable_item tries each item at most once:
 * with num 3, starting at 2, it tests 2, 3, 1 and, if all fail, ends back on 2.
 */
#include "main/reading/reading_counters.h"

void advance_item(qint16& now, qint16 num)
{
    ++now;
    if (now > num)
        now = 1;
}

void advance_after_speaking(qint16& now, qint16& step, qint16 num, qint16 read_times)
{
    ++step;
    if (step > read_times) {
        step = 1;
        ++now;
    }
    if (now > num)
        now = 1;
}

bool find_usable_item(qint16& now, qint16 num, const std::function<bool(qint16)>& usable)
{
    for (int tried = 0; tried < num; ++tried) {
        if (usable(now))
            return true;
        advance_item(now, num);
    }
    return false;
}
