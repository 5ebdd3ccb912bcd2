// Saves of the learner's files: a save keeps the encoding of the file it replaces (UTF-8
// with or without its byte order mark, GBK), a new file is GBK, and an append never adds a
// second mark.
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_encoding.h"
#include "platform/runtime/text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

const QByteArray kMark("\xEF\xBB\xBF");

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

TEST(TextFile, ASaveKeepsTheEncodingOfTheFileItReplaces)
{
    const QString old = QStringLiteral("旧的一行\n");
    const QString text = QStringLiteral("<同步点===0>第一课 Hello 😀\r\n");
    const struct {
        const char* what;
        bool exists;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"UTF-8 behind a byte order mark", true, kMark + old.toUtf8(), kMark + text.toUtf8()},
        {"UTF-8 without a mark", true, old.toUtf8(), text.toUtf8()},
        {"a byte order mark and nothing else", true, kMark, kMark + text.toUtf8()},
        {"GBK", true, gbk::encode(old), textfile::encode(text)},
        {"ASCII only, which reads as GBK", true, "old line\n", textfile::encode(text)},
        {"empty", true, "", textfile::encode(text)},
        {"no file yet", false, "", textfile::encode(text)},
    };
    const struct {
        const char* what;
        std::function<void(const QString&, const QString&)> save;
    } writers[] = {{"writeText", textfile::writeText}, {"writeTextUnsynced", textfile::writeTextUnsynced}};
    QTemporaryDir dir;
    for (const auto& w : writers) {
        for (const auto& c : cases) {
            const QString path = dir.filePath(QStringLiteral("课文.txt"));
            QFile::remove(path);
            if (c.exists)
                put(path, c.before);
            w.save(path, text);
            EXPECT_EQ(bytesOf(path), c.after) << w.what << ": " << c.what;
            EXPECT_EQ(textfile::readText(path), text) << w.what << ": " << c.what;
        }
    }
}

TEST(TextFile, AnAppendTakesTheFilesEncodingWithoutASecondMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tovikdic29.txt"));
    const QString line = QStringLiteral("\"单词\",\"word\"\r\n");
    const struct {
        const char* what;
        QByteArray before;
        QByteArray added;
    } cases[] = {
        {"UTF-8 behind a byte order mark", kMark + QByteArray("\"a\"\r\n"), line.toUtf8()},
        {"UTF-8 without a mark", QStringLiteral("\"中\"\r\n").toUtf8(), line.toUtf8()},
        {"GBK", gbk::encode(QStringLiteral("\"中\"\r\n")), gbk::encode(line)},
    };
    for (const auto& c : cases) {
        put(path, c.before);
        textfile::appendText(path, line);
        EXPECT_EQ(bytesOf(path), c.before + c.added) << c.what;
    }
    QFile::remove(path);
    textfile::appendText(path, line);
    EXPECT_EQ(bytesOf(path), gbk::encode(line));
}

}  // namespace
