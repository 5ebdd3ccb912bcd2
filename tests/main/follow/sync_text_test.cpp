// Sync texts: the mark scanner, the reader's tables and refusals, the commit into the
// window's fields and the stripping of marks.
#include "main/follow/sync_marks.h"
#include "main/follow/sync_text.h"
#include "main/program/main_fields.h"

#include <gtest/gtest.h>

namespace {

// This builds a mark around any time text, even a malformed one, so the refusal cases can be
// written.
QString mark(const QString& time) { return QStringLiteral("<同步点===") + time + u'>'; }
// This builds a mark through the formatter the program itself uses. A mark is eight characters
// plus the digits of its time, so 15 gives 10 characters and 300 gives 11.
QString mark(int ms) { return syncMarkText(ms); }

// n marks, each followed by a paragraph "Para k." and CR LF.
QString lessonWithMarks(int n)
{
    // Mark k has time k * 1000, so slot k of the committed table is k * 1000.
    QString text;
    for (int k = 1; k <= n; ++k)
        text += mark(k * 1000) + QStringLiteral("Para %1.\r\n").arg(k);
    return text;
}

TEST(SyncTextReader, TheWorkedExample)
{
    // Each paragraph loses its last character. "Hello.\r\n" keeps "Hello.\r", and at the end of
    // the text "World." loses its full stop.
    const SyncText read = readSyncText(mark(1500) + QStringLiteral("Hello.\r\n") + mark(4000) + QStringLiteral("World."));
    // A text with marks that is read cleanly gets syncFlag 1 and textKind 2.
    EXPECT_EQ(read.refusal, SyncText::Refusal::None);
    EXPECT_EQ(read.syncFlag, 1);
    EXPECT_EQ(read.textKind, 2);
    EXPECT_EQ(read.points, (QVector<qint32>{1500, 4000}));
    EXPECT_EQ(read.texts, (QVector<QString>{QStringLiteral("Hello.\r"), QStringLiteral("World")}));
}

TEST(SyncTextReader, MarksOfDifferentLengthsEndEachParagraphOneCharacterBeforeTheNextMark)
{
    // The three marks are 11, 13 and 15 characters long. In each case the paragraph text stops one
    // character before the next mark, or before the end of the text.
    const SyncText read = readSyncText(mark(100) + QStringLiteral("abc!") + mark(12345) + QStringLiteral("defg!") +
                                       mark(9999999) + QStringLiteral("last!"));
    EXPECT_EQ(read.points, (QVector<qint32>{100, 12345, 9999999}));
    EXPECT_EQ(read.texts, (QVector<QString>{"abc", "defg", "last"}));
}

TEST(SyncTextReader, FormatErrorsAndWhatCountsAsPlainText)
{
    // A case gives the text, the refusal expected, and the two flags. A refusal resets both flags
    // to 0.
    struct Case {
        const char* name;
        QString text;
        SyncText::Refusal refusal;
        qint16 syncFlag, textKind;
    } cases[] = {
        {"eight digits", mark("12345678") + QStringLiteral("Hello there."), SyncText::Refusal::FormatError, 0, 0},
        {"empty time", mark("") + QStringLiteral("Hello there."), SyncText::Refusal::FormatError, 0, 0},
        {"not a number", mark("12a4") + QStringLiteral("Hello there."), SyncText::Refusal::FormatError, 0, 0},
        {"ends inside a mark", QStringLiteral("Hello there <同步点===12"), SyncText::Refusal::FormatError, 0, 0},
        // A mark that begins among the last 8 characters stays plain text, even unclosed.
        {"mark at the end", QStringLiteral("Hello there <同步点===1"), SyncText::Refusal::None, 0, 1},
        {"no marks", QStringLiteral("Just a text."), SyncText::Refusal::None, 0, 1},
        {"empty", QString(), SyncText::Refusal::None, 0, 0},
        {"a paragraph of one character", mark(0) + QStringLiteral("a\r") + mark(5) + QStringLiteral("long enough"),
         SyncText::Refusal::None, 1, 1},
        {"long text with a mark", mark(0) + QString(32800, u'x'), SyncText::Refusal::FormatError, 0, 0},
        {"long text without marks", QString(32800, u'x'), SyncText::Refusal::None, 0, 1},
    };
    for (const Case& c : cases) {
        const SyncText read = readSyncText(c.text);
        EXPECT_EQ(read.refusal, c.refusal) << c.name;
        EXPECT_EQ(read.syncFlag, c.syncFlag) << c.name;
        EXPECT_EQ(read.textKind, c.textKind) << c.name;
    }
}

TEST(SyncTextReader, TwentyEightMarksLoadTheTwentyNinthIsRefused)
{
    // The last paragraph ends in CR LF, so dropping the last character leaves "Para 28.\r".
    const SyncText ok = readSyncText(lessonWithMarks(28));
    EXPECT_EQ(ok.refusal, SyncText::Refusal::None);
    EXPECT_EQ(ok.points.size(), 28);
    EXPECT_EQ(ok.texts.last(), QStringLiteral("Para 28.\r"));

    // A 29th mark refuses the whole text, so the flags fall to 0 and no partial table is taken.
    const SyncText refused = readSyncText(lessonWithMarks(29));
    EXPECT_EQ(refused.refusal, SyncText::Refusal::TooManyMarks);
    EXPECT_EQ(refused.syncFlag, 0);
    EXPECT_EQ(refused.textKind, 0);
    EXPECT_EQ(tooManyMarksMessage(), QStringLiteral("错误，同步点超过30个！"));
}

TEST(SyncTextCommit, ClearsWhatAnEarlierTextLeftBeyondTheEndMarkSlot)
{
    // Commit writes into 1-based slots: paragraph k goes to para_POINT[k] and para_TEXT[k].
    MainFields f;
    commitSyncText(readSyncText(lessonWithMarks(5)), f);
    EXPECT_EQ(f.para_NUM, 5);
    f.para_POINT[6] = 77;  // the clip end mark of the earlier clip

    // Committing 2 paragraphs writes slots 1 and 2 and leaves slot 3 alone. That is why the 3000
    // from the earlier five-mark lesson remains there. Slots 4 to 6 are emptied, including the 77.
    commitSyncText(readSyncText(lessonWithMarks(2)), f);
    EXPECT_EQ(f.para_NUM, 2);
    EXPECT_EQ((std::vector<qint32>{f.para_POINT[1], f.para_POINT[2]}), (std::vector<qint32>{1000, 2000}));
    EXPECT_EQ(f.para_POINT[3], 3000);  // the end mark's slot is the engine's to write
    for (int k = 4; k <= 6; ++k) {
        EXPECT_EQ(f.para_POINT[k], 0) << k;
        EXPECT_TRUE(f.para_TEXT[k].isEmpty()) << k;
    }
}

TEST(SyncMarkStrip, RemovesEveryMarkOrRefusesTheWholeText)
{
    // Marks are cut out with nothing put in their place, so the space typed after "One." is the
    // only space left between the sentences.
    EXPECT_EQ(stripSyncMarks(mark(1) + QStringLiteral("One. ") + mark(2000) + QStringLiteral("Two.")),
              QStringLiteral("One. Two."));
    EXPECT_EQ(stripSyncMarks(QStringLiteral("no marks")), QStringLiteral("no marks"));
    // A single malformed nine-digit mark makes the result empty, and no partial stripping comes
    // back.
    EXPECT_FALSE(stripSyncMarks(QStringLiteral("A ") + mark("123456789") + QStringLiteral(" B and more")));
    // The stripper accepts 30 marks and refuses 31, while the reader above already refuses 29.
    EXPECT_TRUE(stripSyncMarks(lessonWithMarks(30)));
    EXPECT_FALSE(stripSyncMarks(lessonWithMarks(31)));
    // The message is a fixed first line, then CR LF, then the hint passed in.
    EXPECT_EQ(formatErrorMessage(QStringLiteral("请手工清除！")),
              QStringLiteral("不是完整的<同步点===time>格式!\r\n请手工清除！"));
}

TEST(SyncMarkScanner, PlacesOfTheMarksInTheText)
{
    const QString text = QStringLiteral("ab") + mark(15) + QStringLiteral("cd") + mark(300) + QStringLiteral("efgh");
    // markStart is the index of '<' and textStart is the index just after '>'. The second mark
    // starts at 14, which is 2 + 10 + 2.
    const SyncMarkScan scan = scanSyncMarks(text, 29);
    ASSERT_EQ(scan.marks.size(), 2);
    EXPECT_EQ(scan.marks[0].markStart, 2);
    EXPECT_EQ(scan.marks[0].textStart, 2 + 10);
    EXPECT_EQ(scan.marks[1].markStart, 14);
    EXPECT_EQ(scan.marks[1].textStart, 14 + 11);
    EXPECT_EQ(scan.marks[1].time, 300);
}

}  // namespace
