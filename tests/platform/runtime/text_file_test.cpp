// Saves of the learner's files: a save keeps the encoding of the file it replaces (UTF-8
// with or without its byte order mark, GBK), a new file is GBK, an append never adds a
// second mark, and whatever is saved or appended reads back as the same text. Only plain
// files are read and written; links to them stay links.
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_encoding.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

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

// Texts whose UTF-8 has no three- or four-byte sequence read as GBK when nothing marks
// them; the others read back in any form.
const struct {
    const char* what;
    QString text;
} kTexts[] = {
    {"Latin letters with accents", QStringLiteral("Café naïve, déjà vu")},
    {"Cyrillic", QStringLiteral("Café naïve, Привет")},
    {"Greek", QStringLiteral("Καλημέρα κόσμε")},
    {"Chinese", QStringLiteral("第二课 欢迎")},
    {"mixed", QStringLiteral("第三课 Café Привет Καλημέρα\r\n")},
    {"an emoji", QStringLiteral("smile 😀")},
    {"ASCII", QStringLiteral("Lesson 4\r\n")},
    {"empty", QString()},
};

// A file of each form a learner's file can have, holding "第一课 Lesson" or nothing.
const struct {
    const char* what;
    bool exists;
    QByteArray bytes;
    bool utf8;  // the form a save must keep
} kForms[] = {
    {"UTF-8 behind a byte order mark", true, kMark + QStringLiteral("第一课 Lesson").toUtf8(), true},
    {"UTF-8 without a mark", true, QStringLiteral("第一课 Lesson").toUtf8(), true},
    {"GBK", true, gbk::encode(QStringLiteral("第一课 Lesson")), false},
    {"ASCII, which reads as GBK", true, "Lesson 1\r\n", false},
    {"empty", true, "", false},
    {"no file yet", false, "", false},
};

TEST(TextFile, WhatASaveOrAnAppendWritesReadsBackAsTheSameText)
{
    const struct {
        const char* what;
        std::function<void(const QString&, const QString&)> save;
        bool appends;
    } writers[] = {{"writeText", textfile::writeText, false},
                   {"writeTextUnsynced", textfile::writeTextUnsynced, false},
                   {"appendText", textfile::appendText, true}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("课文.txt"));
    for (const auto& w : writers) {
        for (const auto& form : kForms) {
            for (const auto& t : kTexts) {
                SCOPED_TRACE(std::string(w.what) + ", " + form.what + ", " + t.what);
                QFile::remove(path);
                if (form.exists)
                    put(path, form.bytes);
                const QString before = form.exists ? textfile::decode(form.bytes) : QString();
                w.save(path, t.text);
                const QByteArray after = bytesOf(path);
                EXPECT_EQ(textfile::readText(path), w.appends ? before + t.text : t.text);
                // A UTF-8 file stays UTF-8 (ASCII is both).
                if (form.utf8 && !std::all_of(after.begin(), after.end(), [](char c) { return c >= 0; })) {
                    EXPECT_NE(textfile::formOf(after), textfile::TextForm::Gbk);
                }
                if (w.appends && form.exists) {
                    EXPECT_TRUE(after.startsWith(form.bytes));
                }
            }
        }
    }
}

// Bytes that are GBK and UTF-8 both, read as UTF-8 as soon as they hold a three-byte
// sequence: a text whose GBK is such bytes goes behind a byte order mark, in a save and in
// an append that would turn the file into such bytes.
TEST(TextFile, ATextWhoseGbkReadsAsUtf8IsWrittenBehindAMark)
{
    const QByteArray utf8 = QStringLiteral("的的").toUtf8();  // GBK: 鐨勭殑
    const QString looksLikeUtf8 = gbk::decode(utf8);
    ASSERT_EQ(gbk::encode(looksLikeUtf8), utf8);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tovikdic29.txt"));

    put(path, gbk::encode(QStringLiteral("旧的")));
    textfile::writeText(path, looksLikeUtf8);
    EXPECT_EQ(bytesOf(path), kMark + looksLikeUtf8.toUtf8());

    put(path, "\"a\",\"b\"\r\n");
    textfile::appendText(path, looksLikeUtf8);
    EXPECT_EQ(bytesOf(path), kMark + QStringLiteral("\"a\",\"b\"\r\n").toUtf8() + looksLikeUtf8.toUtf8());
    EXPECT_EQ(textfile::readText(path), QStringLiteral("\"a\",\"b\"\r\n") + looksLikeUtf8);
}

// Only a plain file, or a link to one, is read to learn its form and written: anything
// else is refused at once and stays as it was (a save to a pipe used to wait for good, a
// link that loops was replaced by a file).
TEST(TextFile, OnlyAPlainFileOrALinkToOneIsWritten)
{
    const struct {
        const char* what;
        std::function<void(const QString&, const QString&)> save;
    } writers[] = {
        {"writeText", textfile::writeText},
        {"writeTextUnsynced", textfile::writeTextUnsynced},
        {"appendText", textfile::appendText},
        {"writeBytes", [](const QString& p, const QString& t) { textfile::writeBytes(p, t.toUtf8()); }},
    };
    enum class Kind { Fifo, Folder, LinkToFile, LinkToFolder, DanglingLink, LinkToDevice, LinkToItself, LinksInALoop };
    const struct {
        const char* what;
        Kind kind;
    } targets[] = {{"a named pipe", Kind::Fifo},
                   {"a folder", Kind::Folder},
                   {"a link to a file", Kind::LinkToFile},
                   {"a link to a folder", Kind::LinkToFolder},
                   {"a link that leads nowhere", Kind::DanglingLink},
                   {"a link to a device", Kind::LinkToDevice},
                   {"a link to itself", Kind::LinkToItself},
                   {"two links that lead to each other", Kind::LinksInALoop}};
    const QString text = QStringLiteral("第二课 Lesson");
    for (const auto& w : writers) {
        for (const auto& t : targets) {
            SCOPED_TRACE(std::string(w.what) + ", " + t.what);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("课文.txt"));
            const QString file = dir.filePath(QStringLiteral("真的.txt"));
            const QString folder = dir.filePath(QStringLiteral("目录"));
            ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("目录")));
            put(file, QStringLiteral("第一课 ").toUtf8());
            switch (t.kind) {
            case Kind::Fifo: ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
            case Kind::Folder: ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("课文.txt"))); break;
            case Kind::LinkToFile: ASSERT_TRUE(QFile::link(file, path)); break;
            case Kind::LinkToFolder: ASSERT_TRUE(QFile::link(folder, path)); break;
            case Kind::DanglingLink: ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("不在.txt")), path)); break;
            case Kind::LinkToDevice: ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); break;
            case Kind::LinkToItself: ASSERT_TRUE(QFile::link(path, path)); break;
            case Kind::LinksInALoop:
                ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("另一个.txt")), path));
                ASSERT_TRUE(QFile::link(path, dir.filePath(QStringLiteral("另一个.txt"))));
                break;
            }
            const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

            if (t.kind == Kind::LinkToFile) {
                w.save(path, text);
                EXPECT_TRUE(QFileInfo(path).isSymLink());
                EXPECT_EQ(textfile::readText(file), w.what == std::string("appendText") ? QStringLiteral("第一课 ") + text : text);
            } else {
                try {
                    w.save(path, text);
                    ADD_FAILURE() << "saved";
                } catch (const vb::VbError& e) {
                    EXPECT_EQ(e.number(), vb::kPathFileAccess);
                }
                EXPECT_EQ(bytesOf(file), QStringLiteral("第一课 ").toUtf8());
                EXPECT_TRUE(QDir(folder).isEmpty());
                struct stat st;
                ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
                EXPECT_EQ(S_ISFIFO(st.st_mode), t.kind == Kind::Fifo);
                EXPECT_EQ(S_ISDIR(st.st_mode), t.kind == Kind::Folder);
                EXPECT_EQ(S_ISLNK(st.st_mode), t.kind != Kind::Fifo && t.kind != Kind::Folder);
            }
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), entries);
        }
    }
}

}  // namespace
