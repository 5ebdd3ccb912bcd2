// The report's rows: filling from the analyser, opening and saving net lists, inserting
// into gaps, and what executing a row does.
#include "fetch/report_table.h"

#include <gtest/gtest.h>

namespace {

QVector<linkscan::Link> links(int count, const QString& stem = QStringLiteral("a"))
{
    QVector<linkscan::Link> made;
    for (int i = 1; i <= count; ++i)
        made.append({QStringLiteral("http://x.test/%1%2.mp3").arg(stem).arg(i), QStringLiteral("提示%1").arg(i)});
    return made;
}

TEST(ReportTable, FillsFromARowAndEmptiesTheRowsAfterButKeepsTheirTips)
{
    ReportTable t;
    // fill returns the last row it wrote, start + count - 1. Here that is 1 + 5 - 1 = 5, and
    // fill(3, two links) gives 3 + 2 - 1 = 4.
    EXPECT_EQ(t.fill(1, links(5)), 5);
    // Refilling from row 1 with fewer links empties the address and number of rows 3 to 5 but
    // keeps the tips from the first fill.
    EXPECT_EQ(t.fill(1, links(2, QStringLiteral("b"))), 2);
    EXPECT_EQ(t.row(2).address, QStringLiteral("http://x.test/b2.mp3"));
    EXPECT_EQ(t.row(2).number, QStringLiteral("2"));
    for (int r = 3; r <= 5; ++r) {
        EXPECT_TRUE(t.isEmpty(r));
        EXPECT_TRUE(t.row(r).number.isEmpty());
    }
    EXPECT_EQ(t.tip(4), QStringLiteral("提示4"));

    // The next extraction goes on after the last row.
    EXPECT_EQ(t.fill(3, links(2, QStringLiteral("c"))), 4);
    EXPECT_EQ(t.entries(), (QStringList{"http://x.test/b1.mp3", "http://x.test/b2.mp3", "http://x.test/c1.mp3",
                                        "http://x.test/c2.mp3"}));
    // Links past row 1000 are dropped.
    EXPECT_EQ(t.fill(999, links(5)), 1000);
    // fill(999, five links) would end at 1003, but rows stop at 1000. So a1 and a2 land on rows
    // 999 and 1000, the rest are dropped, and 1000 is returned.
    EXPECT_EQ(t.row(1000).address, QStringLiteral("http://x.test/a2.mp3"));
}

TEST(ReportTable, OpensAListWithTipsFromTheEntriesNames)
{
    ReportTable t;
    t.fill(1, links(8));
    // A bracketed suffix becomes the tip with its brackets kept. A plain entry gives its file
    // name, lowercased and without extension. An unclosed bracket counts as no name, so "a.mp3[b"
    // gives "a".
    const ReportTable::Opened opened = t.open(
        {QStringLiteral("http://x.test/Song.MP3[昨天]"), QStringLiteral("http://x.test/dir/Lesson.rm"),
         QStringLiteral("http://x.test/a.mp3[b")});
    EXPECT_FALSE(opened.full);
    EXPECT_FALSE(opened.unnamedEntry);
    EXPECT_EQ(t.row(1).number, QStringLiteral("1"));
    EXPECT_EQ(t.row(1).address, QStringLiteral("http://x.test/Song.MP3[昨天]"));
    EXPECT_EQ(t.tip(1), QStringLiteral("[昨天]"));
    EXPECT_EQ(t.tip(2), QStringLiteral("lesson"));
    EXPECT_EQ(t.tip(3), QStringLiteral("a"));
    // Unlike fill, open clears the rows past the list together with their tips.
    EXPECT_TRUE(t.isEmpty(4));
    EXPECT_TRUE(t.tip(4).isEmpty());
    EXPECT_EQ(t.entries().size(), 3);
}

TEST(ReportTable, AnEntryWithoutANameKeepsItsAddressAsTipAndTheRestIsRead)
{
    ReportTable t;
    // An address ending in "/" has no name, so unnamedEntry is set and the whole address becomes
    // the tip. Reading still goes on to the third entry.
    const ReportTable::Opened opened =
        t.open({QStringLiteral("http://x.test/a.mp3"), QStringLiteral("http://x.test/folder/"),
                QStringLiteral("http://x.test/c.mp3")});
    EXPECT_TRUE(opened.unnamedEntry);
    EXPECT_EQ(t.tip(2), QStringLiteral("http://x.test/folder/"));
    EXPECT_EQ(t.row(3).address, QStringLiteral("http://x.test/c.mp3"));
    EXPECT_EQ(t.tip(3), QStringLiteral("c"));
}

TEST(ReportTable, OpensAtMostAThousandEntries)
{
    QStringList entries;
    for (int i = 1; i <= 1200; ++i)
        entries << QStringLiteral("http://x.test/%1.mp3").arg(i);
    ReportTable t;
    EXPECT_TRUE(t.open(entries).full);
    EXPECT_EQ(t.row(1000).address, QStringLiteral("http://x.test/1000.mp3"));
    EXPECT_EQ(t.entries().size(), 1000);
    EXPECT_FALSE(t.open(entries.mid(0, 999)).full);
}

TEST(ReportTable, SavesTheFilledRowsInOrderWithoutNumbers)
{
    ReportTable t;
    EXPECT_FALSE(t.hasEntries());
    // Rows may be pasted out of order and with gaps. entries() skips empty rows and follows row
    // order, not paste order.
    t.paste(5, QStringLiteral("http://x.test/five.mp3[五]"));
    t.paste(2, QStringLiteral("http://x.test/two.htm"));
    EXPECT_TRUE(t.hasEntries());
    EXPECT_EQ(t.entries(), (QStringList{"http://x.test/two.htm", "http://x.test/five.mp3[五]"}));
}

TEST(ReportTable, InsertFillsTheFirstGapAndRowsNeverMove)
{
    ReportTable t;
    t.fill(1, links(10));
    t.clearRow(7);
    EXPECT_TRUE(t.isEmpty(7));
    EXPECT_EQ(t.tip(7), QStringLiteral("提示7"));
    EXPECT_EQ(t.row(8).number, QStringLiteral("8"));
    // insert takes the lowest empty row and numbers it, but does not touch the tip kept there.
    EXPECT_EQ(t.insert(QStringLiteral("http://x.test/new.mp3")), 7);
    EXPECT_EQ(t.row(7).number, QStringLiteral("7"));
    EXPECT_EQ(t.tip(7), QStringLiteral("提示7"));
    // Rows 1 to 10 are filled again, so the next gap is 11; no row is shifted to make room.
    EXPECT_EQ(t.insert(QStringLiteral("http://x.test/next.mp3")), 11);

    t.fill(1, links(1000));
    // With all 1000 rows filled there is no gap, and insert returns 0.
    EXPECT_EQ(t.insert(QStringLiteral("http://x.test/more.mp3")), 0);
    t.clearAll();
    EXPECT_FALSE(t.hasEntries());
    EXPECT_EQ(t.tip(1000), QStringLiteral("提示1000"));
}

TEST(ReportTable, ExecutingARow)
{
    ReportTable t;
    // The bracketed name is cut from the address, and its own extension does not decide the kind,
    // so a.htm[歌.mp3] browses. Of these entries only .rm, .ram, .mp3 and .mpga play.
    const struct {
        const char* entry;
        ReportTable::Execution::What what;
        const char* address;
    } cases[] = {
        {"http://x.test/a.rm", ReportTable::Execution::Play, "http://x.test/a.rm"},
        {"http://x.test/a.ram", ReportTable::Execution::Play, "http://x.test/a.ram"},
        {"http://x.test/a.mp3", ReportTable::Execution::Play, "http://x.test/a.mp3"},
        {"http://x.test/a.mpga", ReportTable::Execution::Play, "http://x.test/a.mpga"},
        {"http://x.test/a.mp3[第一课.htm]", ReportTable::Execution::Play, "http://x.test/a.mp3"},
        {"http://x.test/a.htm", ReportTable::Execution::Browse, "http://x.test/a.htm"},
        {"http://x.test/a.htm[歌.mp3]", ReportTable::Execution::Browse, "http://x.test/a.htm"},
        {"http://x.test/a.avi", ReportTable::Execution::Browse, "http://x.test/a.avi"},
    };
    for (const auto& c : cases) {
        t.paste(3, QString::fromUtf8(c.entry));
        const ReportTable::Execution run = t.execution(3);
        EXPECT_EQ(run.what, c.what) << c.entry;
        EXPECT_EQ(run.address, QString::fromUtf8(c.address)) << c.entry;
    }
    // Row 0 gives NoRow, while row 4, never filled, gives EmptyRow.
    EXPECT_EQ(t.execution(0).what, ReportTable::Execution::NoRow);
    EXPECT_EQ(t.execution(4).what, ReportTable::Execution::EmptyRow);
}

}  // namespace
