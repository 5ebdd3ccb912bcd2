// A save or an append that cannot be made (a read-only folder, a full disk, a file that
// cannot be read) leaves the old file whole and says why, whether the save waits for the disk or not. Each save runs in a
// child process under the limit, since root writes wherever it likes.
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_file.h"
#include "tests/support/private_runtime.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The child's two ways to save: synced to the disk, and not.
const char* const kSaves[] = {"save", "save-unsynced"};

QString runSave(const char* save, const QStringList& limits, const QString& path, const QString& text)
{
    const PrivateRuntime runtime;
    QProcess child;
    runtime.applyTo(child);
    child.start(QStringLiteral(TOVIK_FAULT_CHILD), limits + QStringList{QString::fromLatin1(save), path, text});
    EXPECT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

struct Folder {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("list/下载文件列表1.txt"));

    Folder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("list"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old list\r\n");
        f.close();
        // The unprivileged child must reach the folder.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    QByteArray content() const { return TempProgramFolder::readBytes(file); }
};

TEST(SaveFaults, AReadOnlyFolderLeavesTheOldFileAndSaysSo)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to drop to an unprivileged user";
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther;
    const QFileDevice::Permissions everyoneWrites = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadOther | QFileDevice::WriteOther;
    struct Case {
        const char* name;
        QFileDevice::Permissions file;
    } cases[] = {{"the file is read-only too", QFileDevice::ReadOwner | QFileDevice::ReadOther},
                 {"only the folder is read-only", everyoneWrites}};
    for (const char* save : kSaves) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(save) + ": " + c.name);
            Folder f;
            QFile::setPermissions(f.file, c.file);
            QFile::setPermissions(QFileInfo(f.file).path(), readOnly);
            const QString answer = runSave(save, {"--nobody"}, f.file, QStringLiteral("new list"));
            EXPECT_NE(answer, QStringLiteral("saved"));
            EXPECT_FALSE(answer.isEmpty());
            EXPECT_EQ(f.content(), QByteArray("old list\r\n"));
            EXPECT_EQ(QDir(QFileInfo(f.file).path()).entryList(QDir::Files).size(), 1);
        }
    }
}

TEST(SaveFaults, AFullDiskLeavesTheOldFileAndSaysSo)
{
    for (const char* save : kSaves) {
        SCOPED_TRACE(save);
        Folder f;
        const QString answer = runSave(save, {"--fsize", "100"}, f.file, QString(1000, u'x'));
        EXPECT_NE(answer, QStringLiteral("saved"));
        EXPECT_FALSE(answer.isEmpty());
        EXPECT_EQ(f.content(), QByteArray("old list\r\n"));
        EXPECT_EQ(QDir(QFileInfo(f.file).path()).entryList(QDir::Files).size(), 1);
        // A short text still fits.
        EXPECT_EQ(runSave(save, {"--fsize", "100"}, f.file, QStringLiteral("short")), QStringLiteral("saved"));
        EXPECT_EQ(f.content(), QByteArray("short"));
    }
}

// A full disk in the middle of an added record: the file is cut back to what it was, and
// the next record added once there is room again starts where it should.
TEST(SaveFaults, AnAppendThatDoesNotFitLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tovikdic29.txt"));
    QByteArray dictionary;
    while (dictionary.size() < 4090 - 10)
        dictionary += "\"word\",\"ci\"\r\n";
    dictionary += QByteArray(4090 - dictionary.size(), 'x');
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dictionary);
    }
    const QString entry = QStringLiteral("\"单词\",\"word\"\r\n");
    const QString answer = runSave("append", {"--fsize", "4096"}, path, entry);
    EXPECT_EQ(answer.section(u' ', 0, 0), QStringLiteral("75")) << answer.toStdString();
    EXPECT_EQ(TempProgramFolder::readBytes(path), dictionary);

    EXPECT_EQ(runSave("append", {"--fsize", "8192"}, path, entry), QStringLiteral("saved"));
    EXPECT_EQ(TempProgramFolder::readBytes(path), dictionary + gbk::encode(entry));

    // A file the failed append would have made is not left behind.
    const QString fresh = dir.filePath(QStringLiteral("新的.txt"));
    EXPECT_EQ(runSave("append", {"--fsize", "4"}, fresh, entry).section(u' ', 0, 0), QStringLiteral("75"));
    EXPECT_FALSE(QFileInfo::exists(fresh));
}

// A file the program may write but not read: an append would not know what it adds to, so
// it is refused and the file stays; a save replaces the text in a form that reads back.
TEST(SaveFaults, AFileThatCannotBeReadIsNotAppendedTo)
{
    const bool root = geteuid() == 0;
    const QStringList asSomeoneElse = root ? QStringList{"--nobody"} : QStringList();
    const QByteArray dictionary = QStringLiteral("第一课 中文内容\n第二课 更多内容\n").toUtf8();
    const struct {
        const char* action;
        const char* text;
    } cases[] = {
        {"append", "鐨勭殑"},  // whose GBK reads as UTF-8: the file would be written whole
        {"append", "中文"},    // GBK added to a UTF-8 file
        {"save", "中文"},
        {"save-unsynced", "中文"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tovikdic29.txt"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(dictionary);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0200), 0);
        // The child runs as nobody under root: the file and its folder are nobody's.
        if (root) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
            ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), 65534, 65534), 0);
        }
        const QString text = QString::fromUtf8(c.text);
        const QString answer = runSave(c.action, asSomeoneElse, path, text);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
        if (std::string(c.action) == "append") {
            EXPECT_EQ(answer.section(u' ', 0, 0).toStdString(), "75") << answer.toStdString();
            EXPECT_EQ(TempProgramFolder::readBytes(path).toStdString(), dictionary.toStdString());
        } else {
            EXPECT_EQ(answer.toStdString(), "saved");
            EXPECT_EQ(textfile::readText(path).toStdString(), text.toStdString());
        }
    }
}

}  // namespace
