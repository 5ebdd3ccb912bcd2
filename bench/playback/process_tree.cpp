/*
 * Measures the CPU time and wake-ups of a process tree from /proc. readTree first scans every
 * numeric /proc entry once to map each parent pid to its children. It then walks down from the
 * root, summing utime and stime and the voluntary context switches of every thread in each
 * process. usedBetween takes two such readings and adds up the per-process differences. A child
 * started after the first scan is not reached.
 */
#include "process_tree.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <unistd.h>

namespace {

// The fields after the command name of /proc/<pid>/stat (the name may hold blanks).
QList<QByteArray> statFields(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = f.readAll();
    // The name sits in parentheses and may itself hold ')', so the last ')' marks its end. The +2
    // skips ") ", which puts the state at field 0, the parent pid at 1, and utime and stime at 11
    // and 12.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return {};
    return stat.mid(close + 2).split(' ');
}

qint64 voluntarySwitches(const QString& taskDir)
{
    QFile f(taskDir + QStringLiteral("/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        // The prefix is 24 characters long, so mid(24) starts at the value.
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLongLong();
    }
    return 0;
}

}  // namespace

TreeUse readTree(qint64 root)
{
    // Keyed by parent pid, one entry per child; a process that ends between the listing and its
    // stat read is left out.
    std::multimap<qint64, qint64> children;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        bool number = false;
        const qint64 id = pid.toLongLong(&number);
        if (!number)
            continue;
        const QList<QByteArray> f = statFields(QStringLiteral("/proc/%1/stat").arg(id));
        if (f.size() > 1)
            children.emplace(f[1].toLongLong(), id);
    }
    TreeUse use;
    // takeLast makes this a depth-first walk; a pid whose stat is gone or short is skipped along
    // with its whole subtree.
    QList<qint64> todo{root};
    while (!todo.isEmpty()) {
        const qint64 pid = todo.takeLast();
        const QList<QByteArray> f = statFields(QStringLiteral("/proc/%1/stat").arg(pid));
        if (f.size() < 13)
            continue;
        ProcessUse& u = use[pid];
        u.cpuTicks = f[11].toLongLong() + f[12].toLongLong();
        const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            u.wakeups += voluntarySwitches(tasks + u'/' + task);
        const auto [first, last] = children.equal_range(pid);
        for (auto it = first; it != last; ++it)
            todo << it->second;
    }
    return use;
}

Interval usedBetween(const TreeUse& before, const TreeUse& after)
{
    // Example: at 100 ticks per second, a growth of 250 ticks adds 2.5 s.
    static const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    Interval used;
    for (const auto& [pid, now] : after) {
        const auto then = before.find(pid);
        const ProcessUse start = then == before.end() ? ProcessUse{} : then->second;
        used.cpuSeconds += double(now.cpuTicks - start.cpuTicks) / ticksPerSecond;
        // Threads that ended take their count with them.
        used.wakeups += std::max<qint64>(0, now.wakeups - start.wakeups);
    }
    return used;
}
