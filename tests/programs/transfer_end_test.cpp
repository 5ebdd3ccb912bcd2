// Tovik as a process, fetching its tool list at start from a server that sends its
// headers and then nothing: its window is painted meanwhile, the end of the session ends it
// at once, closing the connection, and a new start is taken at once. The same end comes at
// once while the fetch waits on a name lookup that does not answer.
#include "tests/support/loopback/loopback_server.h"
#include "tests/support/process_waits.h"
#include "tests/support/temp_program_folder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString builtFolder() { return QString::fromLocal8Bit(qgetenv("TOVIK_PROGRAM_DIR")); }

struct StalledToolServer {
    StalledToolServer()
    {
        site.writeGbk(QStringLiteral("toviktool/toviktool0.txt"), QStringLiteral("<tcaption>"));
        EXPECT_TRUE(server.listen());
    }
    TempProgramFolder site;
    LoopbackServer server{site.root()};
};

// The end of the session, as a signal brings it: the program is gone within a second,
// having ended normally.
void expectEndsAtOnce(QProcess& p)
{
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    QElapsedTimer ending;
    ending.start();
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_LT(ending.elapsed(), 1000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

// A copy of the built program folder whose tool host is the stalled server.
struct ProgramCopy {
    explicit ProgramCopy(const QString& toolHost)
    {
        QProcess copy;
        copy.start(QStringLiteral("cp"), {QStringLiteral("-a"), builtFolder(), dir.path() + QStringLiteral("/Tovik")});
        EXPECT_TRUE(copy.waitForFinished(30000) && copy.exitCode() == 0);
        QFile settings(dir.path() + QStringLiteral("/Tovik/配置/settings.ini"));
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write("[hosts]\ntool=" + toolHost.toUtf8() + "\n");
    }
    std::unique_ptr<QProcess> start(QProcessEnvironment more = {}) const
    {
        // The end is timed. A sanitized program's leak check at its end takes a second or
        // more of its own; the other tests that start the programs make that check.
        const QString sanitizer = more.contains(QStringLiteral("ASAN_OPTIONS"))
                                      ? more.value(QStringLiteral("ASAN_OPTIONS"))
                                      : qEnvironmentVariable("ASAN_OPTIONS");
        if (!sanitizer.isEmpty())
            more.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer + QStringLiteral(":detect_leaks=0"));
        auto p = startHeadless(dir.path() + QStringLiteral("/Tovik/Tovik"), runtime, more);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    QTemporaryDir dir;
    PrivateRuntime runtime;  // the lock folder of these processes
};

TEST(TransferEnd, TovikEndsAtOnceDuringAStalledFetchAndStartsAgainAtOnce)
{
    StalledToolServer stalled;
    ProgramCopy program(stalled.server.url(QStringLiteral("_stall/")));
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        // The second start reaches its own fetch only when the first left the lock free.
        auto p = program.start();
        ASSERT_TRUE(
            waitFor(*p, [&] { return stalled.server.openConnections() == 1 && catchesSignal(p->processId()); }));
        expectEndsAtOnce(*p);
        // The server sees the close within its poll step.
        QElapsedTimer closing;
        closing.start();
        while (stalled.server.openConnections() != 0 && closing.elapsed() < 1000)
            QThread::msleep(10);
        EXPECT_EQ(stalled.server.openConnections(), 0);
    }
}

// A name server that does not answer: the tool list's fetch at start waits on the lookup
// of its host (held up 5 s), and the end of the session still ends Tovik at once.
TEST(TransferEnd, TovikEndsAtOnceDuringAHeldUpNameLookup)
{
    ProgramCopy program(QStringLiteral("http://held.tovik.test/"));
    QProcessEnvironment held;
    held.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TOVIK_HELD_LOOKUP));
    held.insert(QStringLiteral("TOVIK_HELD_HOST"), QStringLiteral("held.tovik.test"));
    const QString mark = program.dir.filePath(QStringLiteral("lookup-started"));
    held.insert(QStringLiteral("TOVIK_HELD_MARK"), mark);
    // Under the sanitizers the preloaded library comes before their runtime.
    held.insert(QStringLiteral("ASAN_OPTIONS"), qEnvironmentVariable("ASAN_OPTIONS") +
                                                    QStringLiteral(":verify_asan_link_order=0"));
    auto p = program.start(held);
    ASSERT_TRUE(waitFor(*p, [&] { return QFile::exists(mark) && catchesSignal(p->processId()); }));
    expectEndsAtOnce(*p);
}

// The start does not wait for the list: the window's first paint (marked for the start
// bench) comes while the server holds the list's connection.
TEST(TransferEnd, TovikPaintsItsWindowWhileTheStartListIsHeld)
{
    StalledToolServer stalled;
    ProgramCopy program(stalled.server.url(QStringLiteral("_stall/")));
    qputenv("TOVIK_BENCH_MARKS", "1");
    auto p = program.start();
    qunsetenv("TOVIK_BENCH_MARKS");
    p->setReadChannel(QProcess::StandardError);
    QByteArray marks;
    EXPECT_TRUE(waitFor(*p, [&] {
        p->waitForReadyRead(10);
        marks += p->readAllStandardError();
        return marks.contains("tovik-mark window\n") && stalled.server.openConnections() == 1;
    }));
    ASSERT_TRUE(waitFor(*p, [&] { return catchesSignal(p->processId()); }));
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(20000));
    EXPECT_EQ(p->exitCode(), 0);
}

}  // namespace
