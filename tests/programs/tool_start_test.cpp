// The tools as processes: a copy of each built tool in a folder of its own, with its own
// lock folder, so the single-instance and folder checks meet only these copies.
#include "platform/runtime/program_folder.h"
#include "shared/handshake.h"
#include "tests/support/process_waits.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {

const struct {
    const char* name;
    const char* ver;
} kTools[] = {{"Fetchora", "104"}, {"Classura", "106"}, {"Telvora", "101"}, {"Upgrix", "103"}, {"Vistora", "101"}};

constexpr int kRefused = 1;

QString builtProgram(const char* name)
{
    return QString::fromLocal8Bit(qgetenv("TOVIK_PROGRAM_DIR")) + u'/' + QString::fromLatin1(name);
}

// A program folder holding a copy of one tool, with or without the main program.
struct ToolCopy {
    TempProgramFolder tmp;
    PrivateRuntime runtime;  // the lock folder of these processes
    QString name;

    ToolCopy(const char* tool, bool withMainProgram) : name(QString::fromLatin1(tool))
    {
        EXPECT_TRUE(QFile::copy(builtProgram(tool), tmp.path(name)));
        if (withMainProgram)
            tmp.writeBytes(QStringLiteral("Tovik"), "main program");
    }
    std::unique_ptr<QProcess> start() const
    {
        auto p = startHeadless(tmp.path(name), runtime);
        EXPECT_TRUE(p->waitForStarted(10000)) << name.toStdString();
        return p;
    }
    QByteArray verFile() const { return TempProgramFolder::readBytes(tmp.folder().verFile(name)); }
    QByteArray runFile() const { return TempProgramFolder::readBytes(tmp.folder().runFile(name)); }
};

// Ends a process as the end of a session does; its exit code.
int terminate(QProcess& p)
{
    EXPECT_TRUE(waitFor(p, [&] { return catchesSignal(p.processId()); }));
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    EXPECT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return p.exitCode();
}

TEST(ToolStart, EachToolAnnouncesItselfAndMarksItsEndWhenTheSessionEnds)
{
    for (const auto& tool : kTools) {
        ToolCopy copy(tool.name, true);
        auto p = copy.start();
        ASSERT_TRUE(waitFor(*p, [&] { return copy.runFile() == "\"1\"\r\n"; })) << tool.name;
        EXPECT_EQ(copy.verFile(), QByteArray(tool.ver) + "\r\n") << tool.name;
        EXPECT_EQ(terminate(*p), 0) << tool.name;
        EXPECT_EQ(copy.runFile(), QByteArray("\"0\"\r\n")) << tool.name;
    }
}

TEST(ToolStart, OutsideTheMainProgramsFolderEachToolEndsWritingNothing)
{
    for (const auto& tool : kTools) {
        ToolCopy copy(tool.name, false);
        auto p = copy.start();
        // The refusal box is up (or about to be); ending the session ends it.
        EXPECT_EQ(terminate(*p), kRefused) << tool.name;
        EXPECT_FALSE(QFile::exists(copy.tmp.folder().verFile(copy.name))) << tool.name;
        EXPECT_FALSE(QFile::exists(copy.tmp.folder().runFile(copy.name))) << tool.name;
    }
}

TEST(ToolStart, ASecondInstanceIsRefusedAndTheFirstKeepsItsRunFile)
{
    ToolCopy copy("Upgrix", true);
    auto first = copy.start();
    ASSERT_TRUE(waitFor(*first, [&] { return copy.runFile() == "\"1\"\r\n"; }));

    auto second = copy.start();
    EXPECT_EQ(terminate(*second), kRefused);
    EXPECT_EQ(copy.runFile(), QByteArray("\"1\"\r\n"));
    EXPECT_EQ(first->state(), QProcess::Running);

    EXPECT_EQ(terminate(*first), 0);
    EXPECT_EQ(copy.runFile(), QByteArray("\"0\"\r\n"));
}

}  // namespace
