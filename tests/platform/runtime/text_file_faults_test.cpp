// What an append does when the file cannot be read whole, or when another program acts on
// the file while the disk is full: the file is never appended to blind, and a failed append
// takes back its own bytes and no one else's. The faults are staged in the file calls.
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "tests/support/file_call_faults/file_call_faults.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {

// As a string, which GoogleTest prints readably when two differ.
std::string bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

void put(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::Truncate)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | mode)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The error number of a call, 0 when it raised none.
int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

// A word list whose first 16 bytes are ASCII: a read that fails after them would make
// the whole UTF-8 file look like GBK.
const QByteArray kWordList = QStringLiteral("Lesson 1 words\r\n\"第一课\",\"中文内容\"\r\n\"第二课\",\"更多内容\"\r\n"
                                            "\"单词\",\"word\"\r\n\"例句\",\"example sentence\"\r\n")
                                 .toUtf8();

TEST(TextFileFaults, AFileThatCannotBeReadWholeIsNotTakenForWhatWasRead)
{
    const QString text = QStringLiteral("中文");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("单词表.txt"));
    const struct {
        const char* what;
        std::function<void(const QString&, const QString&)> write;
        bool appends;
    } writers[] = {{"appendText", textfile::appendText, true},
                   {"writeText", textfile::writeText, false},
                   {"writeTextUnsynced", textfile::writeTextUnsynced, false}};
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        put(path, kWordList);
        int error;
        {
            const filefaults::Disarmed disarmed;
            filefaults::readsFailAfter(16);
            error = errorOf([&] { w.write(path, text); });
        }
        if (w.appends) {
            // Appended to, the file would have read as GBK; written whole, it would have
            // held the 16 bytes and the text.
            EXPECT_EQ(error, vb::kPathFileAccess);
            EXPECT_EQ(bytesOf(path), kWordList.toStdString());
        } else {
            // A save replaces the whole text anyway, in a form that reads back.
            EXPECT_EQ(error, 0);
            EXPECT_EQ(textfile::readText(path), text);
        }
    }
}

TEST(TextFileFaults, AFailedAppendTakesBackOnlyItsOwnBytes)
{
    const QByteArray ours("\"a\",\"b\"\r\n");
    const QByteArray theirLine("THEIR LINE\r\n");
    const QByteArray theirFile("THEIR NEW FILE, saved whole over the name\r\n");
    const QString entry = QStringLiteral("\"单词\",\"word\"\r\n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tovikdic29.txt"));
    const auto saveTheirs = [&] {
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(theirFile);
        ASSERT_TRUE(file.commit());
    };
    const auto appendTheirs = [&] { put(path, theirLine, QIODevice::Append); };
    const struct {
        const char* what;
        bool fileBefore;
        std::function<void()> arm;
        QByteArray after;
    } cases[] = {
        {"another program saves the file whole before our write", true,
         [&] { filefaults::beforeWrite(1, saveTheirs); }, theirFile},
        {"another program makes the file between our look and our open", false,
         [&] { filefaults::beforeOpen([&] { put(path, theirFile); }); }, theirFile},
        {"another program adds a line before ours", true, [&] { filefaults::beforeWrite(1, appendTheirs); },
         ours + theirLine},
        {"another program adds a line after part of ours", true, [&] { filefaults::beforeWrite(2, appendTheirs); },
         ours + theirLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        if (c.fileBefore)
            put(path, ours);
        int error;
        {
            const filefaults::Disarmed disarmed;
            c.arm();
            filefaults::diskFullAfter(5);
            error = errorOf([&] { textfile::appendText(path, entry); });
        }
        EXPECT_EQ(error, vb::kPathFileAccess);
        EXPECT_EQ(bytesOf(path), c.after.toStdString());
        // With room again, the entry goes right after what is there.
        textfile::appendText(path, entry);
        EXPECT_EQ(bytesOf(path), (c.after + gbk::encode(entry)).toStdString());
    }
}

}  // namespace
