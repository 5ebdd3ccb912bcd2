// A program told to end while a fetch waits on a name lookup that does not answer (a
// child process whose lookup of one host is held up 5 s): the fetch is cancelled and the
// process is gone at once, without waiting for the lookup.
#include "tests/support/private_runtime.h"
#include "tests/support/process_waits.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(HeldLookup, TheEndDuringAHeldUpLookupCancelsTheFetchAndTheProcessGoesAtOnce)
{
    QTemporaryDir dir;
    const QString mark = dir.filePath(QStringLiteral("lookup-started"));
    PrivateRuntime runtime;
    QProcessEnvironment env = runtime.environment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TOVIK_HELD_LOOKUP));
    env.insert(QStringLiteral("TOVIK_HELD_HOST"), QStringLiteral("held.tovik.test"));
    env.insert(QStringLiteral("TOVIK_HELD_MARK"), mark);
    // Under the sanitizers the preloaded library comes before their runtime.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(TOVIK_FAULT_CHILD), {QStringLiteral("fetch"), QStringLiteral("http://held.tovik.test/list.txt")});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(waitFor(child, [&] { return QFile::exists(mark); }));

    QElapsedTimer ending;
    ending.start();
    ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    ASSERT_TRUE(child.waitForFinished(20000));
    EXPECT_LT(ending.elapsed(), 1000);
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QStringLiteral("传输已取消"));
}

}  // namespace
