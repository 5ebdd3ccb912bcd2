// The built program folder: the seven programs side by side with the data folders and the
// player library, and each program starts and ends cleanly when the session asks it to.
#include "tests/support/private_runtime.h"
#include "tests/support/process_waits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <cstring>
#include <elf.h>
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

// The libraries an ELF file names as needed (its dynamic section's NEEDED entries).
QStringList neededLibraries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray elf = file.readAll();
    const auto fits = [&elf](quint64 offset, quint64 size) { return offset <= quint64(elf.size()) && size <= quint64(elf.size()) - offset; };
    Elf64_Ehdr header;
    if (!fits(0, sizeof header) || !elf.startsWith("\x7f" "ELF") || elf[EI_CLASS] != ELFCLASS64)
        return {};
    std::memcpy(&header, elf.constData(), sizeof header);
    const auto section = [&](quint64 index) {
        Elf64_Shdr s{};
        const quint64 at = header.e_shoff + index * header.e_shentsize;
        if (fits(at, sizeof s))
            std::memcpy(&s, elf.constData() + at, sizeof s);
        return s;
    };
    QStringList needed;
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr dynamic = section(i);
        if (dynamic.sh_type != SHT_DYNAMIC || !fits(dynamic.sh_offset, dynamic.sh_size))
            continue;
        const Elf64_Shdr names = section(dynamic.sh_link);
        for (quint64 at = dynamic.sh_offset; at + sizeof(Elf64_Dyn) <= dynamic.sh_offset + dynamic.sh_size; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            std::memcpy(&entry, elf.constData() + at, sizeof entry);
            if (entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag == DT_NEEDED && entry.d_un.d_val < names.sh_size && fits(names.sh_offset, names.sh_size))
                needed << QString::fromLatin1(elf.constData() + names.sh_offset + entry.d_un.d_val);
        }
    }
    return needed;
}

// libmpv and its codecs come only with the player library, which the programs load behind
// their windows: none of them needs libmpv to start.
TEST(ProgramFolder, OnlyThePlayerLibraryNeedsLibmpv)
{
    const QDir dir(programDir());
    const auto needsMpv = [](const QStringList& libraries) {
        return libraries.filter(QStringLiteral("libmpv")).join(u' ').toStdString();
    };
    const QStringList library = neededLibraries(dir.filePath(QStringLiteral("libtovik_player.so")));
    ASSERT_FALSE(library.isEmpty());
    EXPECT_FALSE(needsMpv(library).empty());
    for (const char* program : kPrograms) {
        const QStringList libraries = neededLibraries(dir.filePath(QString::fromLatin1(program)));
        ASSERT_TRUE(libraries.contains(QStringLiteral("libc.so.6"))) << program;
        EXPECT_EQ(needsMpv(libraries), "") << program;
    }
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
