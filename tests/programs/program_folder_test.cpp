// The built program folder: the seven programs side by side with the data folders,
// and each program starts and ends cleanly when the session asks it to.
#include "tests/support/private_runtime.h"
#include "tests/support/process_waits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

QString programDir() { return QString::fromLocal8Bit(qgetenv("TOVIK_PROGRAM_DIR")); }

const char* const kPrograms[] = {"Tovik", "Upgrix", "Fetchora", "Classura", "Telvora", "Vistora", "Rowcell"};

TEST(ProgramFolder, HoldsTheSevenProgramsAndTheDataFolders)
{
    const QDir dir(programDir());
    for (const char* program : kPrograms) {
        const QFileInfo exe(dir.filePath(QString::fromLatin1(program)));
        EXPECT_TRUE(exe.isFile() && exe.isExecutable()) << program;
    }
    for (const char* folder : {"配置", "帮助", "网站", "字典", "课文", "文本", "录音", "我恨读英语", "我爱读英语",
                               "歌手列表", "歌曲列表"})
        EXPECT_TRUE(QFileInfo(dir.filePath(QString::fromUtf8(folder))).isDir()) << folder;
}

TEST(ProgramFolder, EachProgramEndsCleanlyOnASessionEndSignal)
{
    for (const char* program : kPrograms) {
        QProcess p;
        // A copy of a program the user runs meanwhile would refuse to start.
        const PrivateRuntime runtime;
        QProcessEnvironment env = runtime.environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(programDir());
        p.start(QDir(programDir()).filePath(QString::fromLatin1(program)), {});
        ASSERT_TRUE(p.waitForStarted(10000)) << program;
        // Wait for the program, not for time: it is ready once it handles the signal.
        QElapsedTimer waited;
        waited.start();
        while (!catchesSignal(p.processId(), SIGTERM) && waited.elapsed() < 20000 && p.state() == QProcess::Running)
            QThread::msleep(10);
        ASSERT_TRUE(catchesSignal(p.processId(), SIGTERM)) << program;
        ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
        ASSERT_TRUE(p.waitForFinished(20000)) << program;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << program << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.exitCode(), 0) << program;
    }
}

}  // namespace
