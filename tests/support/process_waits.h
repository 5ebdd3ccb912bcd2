#pragma once
// Programs started as processes, headless and with a lock folder of their own, and the
// waits for them: for something they do, never for time.

#include "tests/support/private_runtime.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

// Starts the program offscreen, with `more` in its environment; its single-instance lock
// lives in `runtime`.
inline std::unique_ptr<QProcess> startHeadless(const QString& program, const PrivateRuntime& runtime,
                                               const QProcessEnvironment& more = {})
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = runtime.environment();
    env.insert(more);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->start(program, {});
    return p;
}

// True once `ready` holds; false if the process ends first (how it ended is printed) or
// 30 s pass.
inline bool waitFor(QProcess& p, const std::function<bool()>& ready)
{
    QElapsedTimer waited;
    waited.start();
    // Waiting on the process rather than sleeping keeps its state current, so a program
    // that crashed is seen at once and not after the whole wait.
    while (!ready() && waited.elapsed() < 30000) {
        if (p.state() != QProcess::Running || p.waitForFinished(10))
            break;
    }
    if (ready())
        return true;
    if (p.state() != QProcess::Running) {
        std::fprintf(stderr, "%s ended first (%s, code %d):\n%s\n", qPrintable(p.program()),
                     p.exitStatus() == QProcess::CrashExit ? "crashed" : "exited", p.exitCode(),
                     p.readAllStandardError().constData());
    }
    return false;
}

// Whether the process has installed its handler for `sig` (the caught-signal mask): it is
// ready for the end of the session from then on.
inline bool catchesSignal(qint64 pid, int sig = SIGTERM)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (sig - 1)) & 1;
    }
    return false;
}
