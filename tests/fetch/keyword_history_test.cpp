// The keyword history: read from the keyword list file, grown by new keywords, written back.
#include "fetch/keyword_history.h"
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/vb_error.h"
#include "tests/support/file_forms.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/text_samples.h"
#include "tests/support/vb_error_of.h"

#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The same path relative to the program folder that the rig's keyword file uses.
const QString kFile = QStringLiteral("网站/关键字列表/关键字列表1.txt");

// count keywords, each quoted and ending in CRLF, in the form the program writes.
QString keywordFile(int count)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("\"关键字%1\"\r\n").arg(i);
    return text;
}

TEST(KeywordHistory, ReadsKeywordsOfTwoCharactersOrMore)
{
    TempProgramFolder tmp;
    // "a" and the empty record are under two characters and are dropped. The unquoted line is
    // split at its comma into two keywords.
    KeywordHistory h(tmp.writeGbk(kFile, QStringLiteral("\"a\"\r\n\"\"\r\n\"英语\"\r\nlistening,四级\r\n")));
    const searchlist::Entries read = h.load();
    EXPECT_FALSE(read.full);
    EXPECT_EQ(h.keys(), (QStringList{"英语", "listening", "四级"}));
}

TEST(KeywordHistory, HoldsAtMostAThousand)
{
    const struct {
        int inFile;
        int held;
        bool full;
    } cases[] = {{1200, 1000, true}, {1000, 1000, true}, {999, 999, false}};
    for (const auto& c : cases) {
        TempProgramFolder tmp;
        KeywordHistory h(tmp.writeGbk(kFile, keywordFile(c.inFile)));
        EXPECT_EQ(h.load().full, c.full) << c.inFile;
        EXPECT_EQ(h.keys().size(), c.held) << c.inFile;
        EXPECT_EQ(h.add(QStringLiteral("新的")), c.held < 1000) << c.inFile;
        h.save();
        KeywordHistory again(h.path());
        again.load();
        EXPECT_EQ(again.keys(), h.keys()) << c.inFile;
    }
}

// A keyword list another editor wrote in UTF-8 (with or without a byte order mark) is
// UTF-8 still when the history is written back; a GBK list stays GBK.
TEST(KeywordHistory, WritesBackInTheEncodingOfTheFile)
{
    // The file is read with LF line ends but written back with CRLF, with the new keyword at the
    // end.
    const QString list = QStringLiteral("\"英语\"\n\"听力\"\n");
    const QString saved = QStringLiteral("\"英语\"\r\n\"听力\"\r\n\"四级\"\r\n");
    // Each form the list can take in the file, with the bytes its save must give.
    for (const FileForm& c : fileForms(list, saved)) {
        TempProgramFolder tmp;
        KeywordHistory h(tmp.writeBytes(kFile, c.file));
        h.load();
        EXPECT_TRUE(h.add(QStringLiteral("四级")));
        h.save();
        EXPECT_EQ(TempProgramFolder::readBytes(h.path()), c.saved) << c.what;
    }
}

TEST(KeywordHistory, AddsOnlyNewKeywordsAtTheEnd)
{
    TempProgramFolder tmp;
    KeywordHistory h(tmp.writeGbk(kFile, QStringLiteral("\"英语\"\r\n\"听力\"\r\n")));
    h.load();
    // A keyword already held is refused; the comparison is case-sensitive, so English and english
    // are both added.
    EXPECT_FALSE(h.add(QStringLiteral("英语")));
    EXPECT_TRUE(h.add(QStringLiteral("English")));
    EXPECT_TRUE(h.add(QStringLiteral("english")));
    EXPECT_EQ(h.keys(), (QStringList{"英语", "听力", "English", "english"}));
    h.save();
    EXPECT_EQ(TempProgramFolder::readBytes(h.path()),
              gbk::encode(QStringLiteral("\"英语\"\r\n\"听力\"\r\n\"English\"\r\n\"english\"\r\n")));
}

TEST(KeywordHistory, EveryCharacterOfAKeywordComesBackAfterTheExit)
{
    TempProgramFolder tmp;
    // The list as a UTF-8 editor left it.
    KeywordHistory h(tmp.writeBytes(kFile, QStringLiteral("\"英语\"\r\n").toUtf8()));
    h.load();
    QStringList expected{QStringLiteral("英语")};
    for (const TextSample& sample : textSamples()) {
        EXPECT_TRUE(h.add(sample.text)) << sample.what;
        expected << sample.text;
    }
    h.save();
    KeywordHistory again(h.path());
    again.load();
    EXPECT_EQ(again.keys(), expected);

    // The first sample written into an empty GBK file must come out in GBK.
    KeywordHistory gbkOnly(tmp.writeGbk(kFile, QString()));
    gbkOnly.load();
    gbkOnly.add(textSamples()[0].text);
    gbkOnly.save();
    EXPECT_EQ(TempProgramFolder::readBytes(gbkOnly.path()), gbk::encode(u'"' + textSamples()[0].text + QStringLiteral("\"\r\n")));
}

TEST(KeywordHistory, AMissingFileIsMadeAtTheExit)
{
    TempProgramFolder tmp;
    QDir().mkpath(tmp.path(QStringLiteral("网站/关键字列表")));
    KeywordHistory h(tmp.path(kFile));
    // A missing file fails the load with file-not-found. add and save still work and make the
    // file.
    EXPECT_EQ(vbErrorOf([&] { h.load(); }), vb::kFileNotFound);
    h.add(QStringLiteral("雅思"));
    h.save();
    EXPECT_EQ(TempProgramFolder::readBytes(h.path()), gbk::encode(QStringLiteral("\"雅思\"\r\n")));
}

TEST(KeywordHistory, AFileThatCouldNotBeReadIsLeftAsItWas)
{
    TempProgramFolder tmp;
    const QString path = tmp.writeGbk(kFile, keywordFile(3));
    // The folders are open to everyone and the file to no one; the check runs in a child,
    // as another user when the test runs as root (who reads any file).
    const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther;
    // Walks up from the file's folder to the folder holding the temporary root, making each folder
    // reachable by the child's user.
    for (QString dir = QFileInfo(path).path(); dir != QFileInfo(tmp.root()).path(); dir = QFileInfo(dir).path())
        QFile::setPermissions(dir, open);
    QFile::setPermissions(QFileInfo(tmp.root()).path(), open);
    QFile::setPermissions(path, QFileDevice::Permissions());
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                std::_Exit(2);
            KeywordHistory h(path);
            const int loaded = vbErrorOf([&] { h.load(); });
            h.add(QStringLiteral("雅思"));
            const int saved = vbErrorOf([&] { h.save(); });
            std::_Exit(loaded == vb::kPathFileAccess && saved == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Gives the owner read access back, so that the test process can check the file was left as it
    // was.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(TempProgramFolder::readBytes(path), gbk::encode(keywordFile(3)));
}

}  // namespace
