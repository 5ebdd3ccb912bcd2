#pragma once
// The counters of the item-reading plans: NOW (1-based item), STEP (speakings of it so
// far plus one) and NUM (items), moved on after every speaking and wrapping at the end.

#include <QtGlobal>
#include <functional>

// After a speaking: STEP + 1; past read_times, STEP = 1 and the next item; after the
// last item the first.
void advance_after_speaking(qint16& now, qint16& step, qint16 num, qint16 read_times);

// The next item, the first after the last; STEP untouched.
void advance_item(qint16& now, qint16 num);

// Passes over items that have nothing to show or speak: `usable(now)` judges item `now`
// (and may make its texts or reset STEP); an item it refuses is left for the next, with
// wrap. At most one pass round the table, so a table of empty items cannot hold the
// window: false then, with `now` back on the item it started from.
bool find_usable_item(qint16& now, qint16 num, const std::function<bool(qint16)>& usable);
