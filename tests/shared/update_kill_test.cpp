// An update killed in the middle of its download (the program ended by a signal, the power
// gone) leaves the old program whole and runnable.
#include "tests/support/loopback/loopback_server.h"
#include "tests/support/private_runtime.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(UpdateKilled, TheOldProgramStaysWholeAndRuns)
{
    TempProgramFolder tmp;
    const QByteArray old = "#!/bin/sh\necho old\n";
    const QString program = tmp.writeBytes(QStringLiteral("Fetchora"), old);
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner | QFileDevice::ExeOther);

    LoopbackServer server(tmp.root());
    ASSERT_TRUE(server.listen());
    server.setSlowInterval(std::chrono::milliseconds(20));
    const PrivateRuntime runtime;
    QProcess child;
    runtime.applyTo(child);
    child.start(QStringLiteral(TOVIK_FAULT_CHILD),
                {"download", server.url(QStringLiteral("_slow/100000")), program, QStringLiteral("key")});
    ASSERT_TRUE(child.waitForStarted());
    // Killed once the transfer is under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().contains(QStringLiteral("/_slow/100000")); }, 20000));
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(TempProgramFolder::readBytes(program), old);
    QProcess run;
    runtime.applyTo(run);
    run.start(program, {});
    ASSERT_TRUE(run.waitForFinished(10000));
    EXPECT_EQ(run.readAllStandardOutput(), QByteArray("old\n"));
}

}  // namespace
