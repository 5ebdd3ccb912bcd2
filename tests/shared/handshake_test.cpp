/*
 * Tests the two handshake files: the version file, read with check_ver and written with set_ver,
 * and the run file, read with check_run and written with set_run. Readers fall back to 0 or "0" on
 * empty, unreadable or missing input. Writers replace the whole contents with exact CRLF-ended
 * bytes.
 */
#include "shared/handshake.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A leading blank is accepted ("  103" gives 103) and a negative number is kept. Empty text,
// letters and "70000" all read as 0.
TEST(Handshake, VerFileReaderFallsBackToZero)
{
    TempProgramFolder tmp;
    struct Case {
        const char* bytes;
        int version;
    } cases[] = {{"589\r\n", 589}, {"", 0}, {"abc\r\n", 0}, {"70000\r\n", 0}, {"  103", 103}, {"-5\r\n", -5}};
    for (const Case& c : cases) {
        // Each case overwrites the same file and gets back its path.
        const QString path = tmp.writeBytes(QStringLiteral("配置/Xver.txt"), c.bytes);
        EXPECT_EQ(check_ver(path), c.version) << c.bytes;
    }
    EXPECT_EQ(check_ver(tmp.path(QStringLiteral("配置/missingver.txt"))), 0);
    EXPECT_EQ(check_ver(tmp.path(QStringLiteral("配置"))), 0);  // a folder is no file
}

TEST(Handshake, RunFileReaderFallsBackToZeroText)
{
    TempProgramFolder tmp;
    struct Case {
        const char* bytes;
        const char* state;
    } cases[] = {{"\"1\"\r\n", "1"}, {"1\r\n", "1"}, {"\"0\"\r\n", "0"}, {"", "0"}, {"\"running\"", "running"}};
    for (const Case& c : cases) {
        const QString path = tmp.writeBytes(QStringLiteral("配置/Xrun.txt"), c.bytes);
        EXPECT_EQ(check_run(path), QString::fromUtf8(c.state)) << c.bytes;
    }
    EXPECT_EQ(check_run(tmp.path(QStringLiteral("配置/missingrun.txt"))), QStringLiteral("0"));
}

TEST(Handshake, WritersProduceExactBytesAndReplaceTheOldContents)
{
    TempProgramFolder tmp;
    // The old contents are longer than what is written, so the byte check shows that set_ver
    // truncates rather than overwrites in place.
    const QString ver = tmp.writeBytes(QStringLiteral("配置/Tovikver.txt"), "old contents that are longer\r\n");
    set_ver(ver, 589);
    EXPECT_EQ(TempProgramFolder::readBytes(ver), QByteArray("589\r\n"));
    EXPECT_EQ(check_ver(ver), 589);

    const QString run = tmp.path(QStringLiteral("配置/Tovikrun.txt"));
    set_run(run, QStringLiteral("1"));
    EXPECT_EQ(TempProgramFolder::readBytes(run), QByteArray("\"1\"\r\n"));
    EXPECT_EQ(check_run(run), QStringLiteral("1"));
    set_run(run, QStringLiteral("0"));
    EXPECT_EQ(TempProgramFolder::readBytes(run), QByteArray("\"0\"\r\n"));

    // Other programs of the user read them; no temporary file is left beside them.
    EXPECT_TRUE(QFileInfo(run).permissions() & QFileDevice::ReadOther);
    EXPECT_EQ(QDir(tmp.path(QStringLiteral("配置"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("Tovikrun.txt"), QStringLiteral("Tovikver.txt")}));
}

// Neither writer creates the missing folder or the file, and neither throws, since an exception
// would fail the test.
TEST(Handshake, WritersIgnoreAMissingFolder)
{
    TempProgramFolder tmp;
    const QString ver = tmp.path(QStringLiteral("nowhere/Xver.txt"));
    const QString run = tmp.path(QStringLiteral("nowhere/Xrun.txt"));
    set_ver(ver, 1);
    set_run(run, QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(ver));
    EXPECT_FALSE(QFile::exists(run));
}

}  // namespace
