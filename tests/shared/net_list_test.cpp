// Net list files as other programs and hands write them: the reading rule, the limit, the
// exact bytes written and what reads back.
#include "platform/runtime/gbk_codec.h"
#include "shared/list_entry.h"
#include "shared/net_list.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/text_samples.h"

#include <gtest/gtest.h>

namespace {

// Keeps only the entries of the result and drops the full flag. The limit defaults to the main
// window's limit.
QStringList read(const QString& text, int limit = netlist::kMainWindowLimit)
{
    return netlist::readText(text, limit).entries;
}

// A quoted field keeps its commas, while a bare comma splits a line into two entries. Leading and
// trailing blanks, empty lines and LF-only line ends are all accepted. A record shorter than five
// characters is skipped: "abcd" is dropped and "abcde" is kept.
TEST(NetList, TheReadingRule)
{
    struct Case {
        const char* name;
        QString text;
        QStringList entries;
    } cases[] = {
        {"a quoted entry keeps its comma", "\"http://h/a,b.mp3[A, B]\"\r\n", {"http://h/a,b.mp3[A, B]"}},
        {"an unquoted comma makes two entries", "http://h/a.mp3,http://h/b.mp3\r\n", {"http://h/a.mp3", "http://h/b.mp3"}},
        {"two quoted entries on one line", "\"http://h/a.mp3\",\"http://h/b.mp3\"\r\n", {"http://h/a.mp3", "http://h/b.mp3"}},
        {"leading blanks are skipped", "   \"http://h/a.mp3\"\r\n", {"http://h/a.mp3"}},
        {"records under five characters are passed over", "\"abcd\"\r\n\"abcde\"\r\n\r\n", {"abcde"}},
        {"Chinese titles", "\"http://h/s.rm[我喜欢的歌]\"\r\n", {"http://h/s.rm[我喜欢的歌]"}},
        {"blanks after the last record", "\"http://h/a.mp3\"\r\n   ", {"http://h/a.mp3"}},
        {"lone LF line ends", "\"http://h/a.mp3\"\n\"http://h/b.mp3\"\n", {"http://h/a.mp3", "http://h/b.mp3"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(c.text), c.entries) << c.name;
}

TEST(NetList, TakesAtMostTheLimitAndSaysWhenItWasReached)
{
    // For n it builds n valid records, each followed by a four-character "abc" record. The short
    // records are skipped, so only valid records count toward the limit.
    auto lines = [](int n) {
        QString text;
        for (int i = 0; i < n; ++i)
            text += QStringLiteral("\"http://h/%1.mp3\"\r\n\"abc\"\r\n").arg(i);
        return text;
    };
    struct Case {
        int records;
        int taken;
        bool full;
    } cases[] = {{499, 499, false}, {500, 500, true}, {600, 500, true}};
    // At 499 records the list is not full, at exactly 500 it is full, and at 600 it stops at 500
    // and is full.
    for (const Case& c : cases) {
        const netlist::Entries r = netlist::readText(lines(c.records), netlist::kMainWindowLimit);
        EXPECT_EQ(r.entries.size(), c.taken) << c.records;
        EXPECT_EQ(r.full, c.full) << c.records;
    }
}

// Each record is written quoted and CRLF-ended in GBK, replacing the old file. A double quote
// inside an entry is rewritten: as %22 before the bracketed title and as the full-width ＂ inside
// it. What reads back is the rewritten text, not the original entry.
TEST(NetList, WritesQuotedRecordsInGbkAndReadsThemBack)
{
    TempProgramFolder tmp;
    // An older list of the same name is replaced.
    const QString path = tmp.writeBytes(QStringLiteral("网站/下载文件列表/下载文件列表1.txt"), "\"http://old/x.mp3\"\r\n");
    const QStringList entries = {"http://h/a.mp3[歌 A]", "http://h/say\"hi\".mp3[a \"b\"]", "file:///x/c.rm"};
    netlist::writeFile(path, entries);
    EXPECT_EQ(TempProgramFolder::readBytes(path),
              gbk::encode(QStringLiteral("\"http://h/a.mp3[歌 A]\"\r\n\"http://h/say%22hi%22.mp3[a ＂b＂]\"\r\n"
                                         "\"file:///x/c.rm\"\r\n")));
    EXPECT_EQ(netlist::readFile(path, 500).entries,
              (QStringList{"http://h/a.mp3[歌 A]", "http://h/say%22hi%22.mp3[a ＂b＂]", "file:///x/c.rm"}));

    // Appending does not look for duplicates: after two appends the entry appears three times.
    netlist::appendEntry(path, entries[0]);
    netlist::appendEntry(path, entries[0]);
    EXPECT_EQ(netlist::readFile(path, 500).entries.count(entries[0]), 3);
}

// For each sample, writeFile must give back exactly the entry it wrote. The favourites file starts
// out as UTF-8, and every entry appended to it must read back in order, so appending keeps that
// file's encoding.
TEST(NetList, EveryCharacterOfAnEntryComesBackWrittenOrAppended)
{
    TempProgramFolder tmp;
    const QString path = tmp.path(QStringLiteral("网站/list.txt"));
    // The favourites as a UTF-8 editor left them: appended entries keep the file UTF-8.
    QStringList appended{QStringLiteral("http://h/中文.mp3[中文]")};
    const QString favourites =
        tmp.writeBytes(QStringLiteral("网站/收藏.txt"), (u'"' + appended[0] + QStringLiteral("\"\r\n")).toUtf8());
    for (const TextSample& sample : textSamples()) {
        const QString entry = sample.text + QStringLiteral(".mp3[") + sample.text + u']';
        netlist::writeFile(path, {entry});
        // Bytes are compared only for samples marked gbkOnly. For the other samples only the
        // read-back is checked.
        if (sample.gbkOnly) {
            EXPECT_EQ(TempProgramFolder::readBytes(path), gbk::encode(u'"' + entry + QStringLiteral("\"\r\n")));
        }
        EXPECT_EQ(netlist::readFile(path, 500).entries, QStringList{entry}) << sample.what;
        netlist::appendEntry(favourites, entry);
        appended << entry;
    }
    EXPECT_EQ(netlist::readFile(favourites, 500).entries, appended);
}

TEST(NetList, AMissingFileIsFileNotFound)
{
    TempProgramFolder tmp;
    // A missing file must throw vb::VbError carrying kFileNotFound. Returning normally reaches
    // FAIL().
    try {
        netlist::readFile(tmp.path(QStringLiteral("网站/none.txt")), 500);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::kFileNotFound);
    }
}

// One outer bracket pair is stripped ("[ab]" gives "ab", "[[]]" gives ""). A lone bracket is
// dropped from "[xy" and "ab]". "[a" and "[]" come back unchanged.
TEST(ListEntry, SearchTextOfTheDisplayName)
{
    struct Case {
        QString name;
        QString search;
    } cases[] = {{"[My song]", "My song"}, {"[ab]", "ab"}, {"[]", "[]"}, {"[[]]", ""}, {"[a", "[a"},
                 {"song", "song"}, {"[xy", "xy"}, {"ab]", "ab"}};
    for (const Case& c : cases)
        EXPECT_EQ(net_getsongSEARCHtxt(c.name), c.search) << c.name.toStdString();
}

}  // namespace
