/*
 * Tests ToolFrame's start, announce and exit steps, and SingleInstance, a lock held per program
 * name in a lock folder. Each Tool fixture has a temporary program folder, a temporary lock folder
 * and fake dialogs. placeMainProgram writes the main program file that checkStart requires. After
 * a passing checkStart, announce writes the version file and marks the run file with 1, and
 * Form_QueryUnload asks before exiting and writes 0 on yes. The lock tests show a lock held per
 * name, released when its holder is destroyed, and taken over from a stale lock file.
 */
#include "platform/fake/fake_dialogs.h"
#include "shared/handshake.h"
#include "shared/single_instance.h"
#include "shared/tool_frame.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

// The identity carries the name, a version number and the message shown when the main program is
// absent.
const ToolIdentity kUpgrix{QStringLiteral("Upgrix"), 103, QStringLiteral("Upgrix程序必须在Tovik.exe主程序位置运行！")};

struct Tool {
    TempProgramFolder tmp;
    QTemporaryDir locks;
    FakeDialogs dialogs;

    void placeMainProgram() { tmp.writeBytes(QStringLiteral("Tovik"), "program"); }
    QString verFile() const { return tmp.folder().verFile(kUpgrix.name); }
    QString runFile() const { return tmp.folder().runFile(kUpgrix.name); }
};

TEST(ToolFrame, TitleFromTheVersionDigits)
{
    Tool t;
    // The title puts a point after the first digit of the version: 103 gives 1.03 and 101 gives
    // 1.01.
    EXPECT_EQ(ToolFrame(kUpgrix, t.tmp.folder(), t.dialogs, t.locks.path()).programTitle(), QStringLiteral("Upgrix(VER1.03)"));
    const ToolIdentity telvora{QStringLiteral("Telvora"), 101, {}};
    EXPECT_EQ(ToolFrame(telvora, t.tmp.folder(), t.dialogs, t.locks.path()).programTitle(), QStringLiteral("Telvora(VER1.01)"));
}

TEST(ToolFrame, StartsInTheMainProgramsFolderAndAnnouncesItself)
{
    Tool t;
    t.placeMainProgram();
    ToolFrame frame(kUpgrix, t.tmp.folder(), t.dialogs, t.locks.path());
    // checkStart has to pass before announce is called.
    ASSERT_TRUE(frame.checkStart());
    frame.announce();
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
    // The version file gets the bare number with CR LF; the run file gets a quoted 1.
    EXPECT_EQ(TempProgramFolder::readBytes(t.verFile()), QByteArray("103\r\n"));
    EXPECT_EQ(TempProgramFolder::readBytes(t.runFile()), QByteArray("\"1\"\r\n"));
}

TEST(ToolFrame, RefusesOutsideTheMainProgramsFolderWritingNothing)
{
    Tool t;
    ToolFrame frame(kUpgrix, t.tmp.folder(), t.dialogs, t.locks.path());
    // Without the main program file, checkStart shows one critical box holding the identity's
    // message and a cancel line.
    EXPECT_FALSE(frame.checkStart());
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls()[0].text, QStringLiteral("Upgrix程序必须在Tovik.exe主程序位置运行！\r\n本次运行将被取消！"));
    EXPECT_EQ(t.dialogs.calls()[0].icon, MsgIcon::Critical);
    // The refusal comes before anything is announced, so neither file exists.
    EXPECT_FALSE(QFile::exists(t.verFile()));
    EXPECT_FALSE(QFile::exists(t.runFile()));
}

TEST(ToolFrame, SecondInstanceIsRefusedAndTheFirstKeepsItsRunFile)
{
    Tool t;
    t.placeMainProgram();
    ToolFrame first(kUpgrix, t.tmp.folder(), t.dialogs, t.locks.path());
    ASSERT_TRUE(first.checkStart());
    first.announce();

    ToolFrame second(kUpgrix, t.tmp.folder(), t.dialogs, t.locks.path());
    EXPECT_FALSE(second.checkStart());
    // The second frame shares the lock folder, so it is refused with the single-instance message,
    // and the run file keeps the first frame's 1.
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("本程序的一个实例已经运行\r\n本次运行将被取消！")});
    EXPECT_EQ(check_run(t.runFile()), QStringLiteral("1"));
}

TEST(ToolFrame, ExitQuestionNoKeepsRunningYesWritesZero)
{
    Tool t;
    t.placeMainProgram();
    ToolFrame frame(kUpgrix, t.tmp.folder(), t.dialogs, t.locks.path());
    ASSERT_TRUE(frame.checkStart());
    frame.announce();

    t.dialogs.answerMessage(MsgResult::No);
    // Answering no returns false and leaves the run file at 1.
    EXPECT_FALSE(frame.Form_QueryUnload());
    EXPECT_EQ(check_run(t.runFile()), QStringLiteral("1"));
    const auto& question = t.dialogs.calls().last();
    EXPECT_EQ(question.text, QStringLiteral("将要退出：\r\nUpgrix(VER1.03)\r\n你也许有未完成的工作\r\n真的要退出么？"));
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Exclamation);

    t.dialogs.answerMessage(MsgResult::Yes);
    // Answering yes returns true and writes a quoted 0 to the run file.
    EXPECT_TRUE(frame.Form_QueryUnload());
    EXPECT_EQ(TempProgramFolder::readBytes(t.runFile()), QByteArray("\"0\"\r\n"));
}

TEST(SingleInstance, ReleasedWhenTheHolderEnds)
{
    QTemporaryDir locks;
    {
        SingleInstance first(QStringLiteral("Tovik"), locks.path());
        ASSERT_TRUE(first.acquire());
        EXPECT_TRUE(first.acquire());  // asking again keeps it
        SingleInstance second(QStringLiteral("Tovik"), locks.path());
        EXPECT_FALSE(second.acquire());
        SingleInstance other(QStringLiteral("Upgrix"), locks.path());
        // Locks are per name, so a different name is free while the first is held.
        EXPECT_TRUE(other.acquire());
    }
    // The scope has ended and first was destroyed, which released its lock.
    SingleInstance later(QStringLiteral("Tovik"), locks.path());
    EXPECT_TRUE(later.acquire());
}

TEST(SingleInstance, ALockLeftByADeadProcessIsTakenOver)
{
    QTemporaryDir locks;
    SingleInstance probe(QStringLiteral("Upgrix"), locks.path());
    QFile stale(probe.lockPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // What a crashed holder leaves: its process id, program and host.
    stale.write("2147483000\nUpgrix\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    // The stale file names this host and a process id taken to be dead, so acquire takes the lock
    // over.
    EXPECT_TRUE(probe.acquire());
}

}  // namespace
