#pragma once
// What a process and everything it started have used so far, read from /proc: CPU time and
// wake-ups (voluntary context switches: each is a thread that slept and was woken).

#include <QtGlobal>
#include <map>

struct ProcessUse {
    qint64 cpuTicks = 0;  // user + system, in clock ticks
    qint64 wakeups = 0;
};

// Each live process of the tree under `root` (root included), by process id.
using TreeUse = std::map<qint64, ProcessUse>;
TreeUse readTree(qint64 root);

// What the tree used between two readings; a process that ended in between is left out,
// one that started counts from zero.
struct Interval {
    double cpuSeconds = 0.0;
    qint64 wakeups = 0;
};
Interval usedBetween(const TreeUse& before, const TreeUse& after);
