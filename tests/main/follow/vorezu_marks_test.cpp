// The vorezu mark format: times and marks written and read back, the time list, and the two
// scans of our own sync marks that the conversion uses.
#include "main/follow/vorezu_marks.h"

#include <gtest/gtest.h>

namespace {

using vorezu::Mark;

// Times are cut to tenths, not rounded: 65399 ms is 1 minute, 5 seconds and 399 ms, and 399 ms
// holds only three whole tenths, so it gives 01:05.3. Minutes are not held to two digits, so
// 6000000 ms gives 100:00.0.
TEST(VorezuMarks, TimesAreWrittenWithTheTenthsCut)
{
    // Each pair is a millisecond count and the text vorezu::time must give for it; the count is
    // streamed so a failure names its case.
    const std::pair<qint64, const char*> cases[] = {
        {0, "00:00.0"},     {59999, "00:59.9"},   {65300, "01:05.3"},
        {65399, "01:05.3"}, {600000, "10:00.0"}, {6000000, "100:00.0"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(vorezu::time(ms), QString::fromLatin1(text)) << ms;
    // A point mark wraps one time in the news form. A section mark joins its two times with "_",
    // and 70950 is cut to 01:10.9.
    EXPECT_EQ(vorezu::pointMark(65300), QStringLiteral("[news:/p/01:05.3]"));
    EXPECT_EQ(vorezu::sectionMark(65300, 70950), QStringLiteral("[news:/s/01:05.3_01:10.9]"));
}

TEST(VorezuMarks, MarksReadBackToTheirTimesAlsoPastOneHundredMinutes)
{
    // Reading a mark back cannot restore what writing cut off, so the 70950 written above returns
    // as 70900.
    const Mark point = vorezu::readMark(QStringLiteral("[news:/p/01:05.3]"));
    EXPECT_EQ(point.kind, Mark::Kind::Point);
    EXPECT_EQ(point.start, 65300);
    const Mark section = vorezu::readMark(QStringLiteral("[news:/s/01:05.3_01:10.9]"));
    EXPECT_EQ(section.kind, Mark::Kind::Section);
    EXPECT_EQ((std::vector<int>{section.start, section.end}), (std::vector<int>{65300, 70900}));
    // 12345678 ms is 205 minutes, 45 seconds and 678 ms. Written and read back it becomes
    // 12345600, so three-digit minutes survive the round trip.
    const Mark late = vorezu::readMark(vorezu::sectionMark(6000000, 12345678));
    EXPECT_EQ((std::vector<int>{late.start, late.end}), (std::vector<int>{6000000, 12345600}));
    // A kind letter other than p or s, or a bracketed text that is not a news mark, reads as Other
    // instead of throwing.
    EXPECT_EQ(vorezu::readMark(QStringLiteral("[news:/x/01:05.3]")).kind, Mark::Kind::Other);
    EXPECT_EQ(vorezu::readMark(QStringLiteral("[ab]")).kind, Mark::Kind::Other);
}

TEST(VorezuMarks, AMarkWhoseTimeIsNotANumberIsATypeMismatch)
{
    // Each mark has the news shape but a time that does not parse: a letter in the minutes, a dash
    // in place of the colon, a bad second time, or a field with no digits.
    for (const char* mark : {"[news:/p/0a:05.3]", "[news:/p/01-05.3]", "[news:/s/01:05.3_xx:10.9]", "[news:/p/:]"}) {
        try {
            vorezu::readMark(QString::fromLatin1(mark));
            // Reached only when readMark returns instead of throwing.
            ADD_FAILURE() << mark;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::kTypeMismatch) << mark;
        }
    }
}

// Entries are taken from between <MP> and </MP>. "E" and one character come before each time, so
// E101:05.3 reads as 65300. Text between entries is passed over. An entry starting with a
// lowercase e is not read, but the entry after it still is. Without a closing tag there is no
// list. A closing tag before the opening one gives kInvalidCall.
TEST(VorezuTimeList, EntriesAreReadFromTheBlockAtFixedPlaces)
{
    // Each case holds the text, whether a list is found, the times expected, and the expected
    // error number, where 0 means none.
    struct Case {
        const char* text;
        bool found;
        std::vector<int> points;
        int error;
    } cases[] = {
        {"Lesson text.<MP>E101:05.3E201:10.9</MP>", true, {65300, 70900}, 0},
        {"<MP>E101:05.3 and E201:10.9</MP>Lesson text.", true, {65300, 70900}, 0},
        {"<MP>E100:02.5</MP>", true, {2500}, 0},
        {"<MP></MP>", true, {}, 0},
        {"<MP>e101:05.3E201:10.9</MP>", true, {70900}, 0},
        {"No list here.", false, {}, 0},
        {"<MP>E101:05.3", false, {}, 0},
        {"</MP><MP>E101:05.3", true, {}, vb::kInvalidCall},
        {"<MP>E1xx:05.3</MP>", true, {}, vb::kTypeMismatch},
    };
    for (const Case& c : cases) {
        const vorezu::TimeList list = vorezu::readTimeList(QString::fromLatin1(c.text));
        EXPECT_EQ(list.found, c.found) << c.text;
        EXPECT_EQ(std::vector<int>(list.points.begin(), list.points.end()), c.points) << c.text;
        // The error is optional, so 0 stands for its absence in the comparison.
        EXPECT_EQ(list.error ? list.error->number() : 0, c.error) << c.text;
    }
}

TEST(VorezuTimeList, ThirtyEntriesFitAndAThirtyFirstIsASubscriptError)
{
    QString block;
    // Entry k is E, the last digit of k, then 00:k.0. So k = 7 gives E700:07.0 and k = 30 gives
    // E000:30.0, which is 30000 ms.
    for (int k = 1; k <= 30; ++k)
        block += u'E' + QString::number(k % 10) + QStringLiteral("00:") + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')) +
                 QStringLiteral(".0");
    const vorezu::TimeList thirty = vorezu::readTimeList(QStringLiteral("<MP>") + block + QStringLiteral("</MP>"));
    EXPECT_FALSE(thirty.error);
    ASSERT_EQ(thirty.points.size(), 30);
    EXPECT_EQ(thirty.points.last(), 30000);

    // A 31st entry raises kSubscriptOutOfRange, and the thirty entries read before it stay in
    // points.
    const vorezu::TimeList more =
        vorezu::readTimeList(QStringLiteral("<MP>") + block + QStringLiteral("E100:59.0</MP>"));
    ASSERT_TRUE(more.error);
    EXPECT_EQ(more.error->number(), vb::kSubscriptOutOfRange);
    EXPECT_EQ(more.points.size(), 30);
}

// The scan reads the digits after each sync mark's "===" up to its ">". Its outcome tells a read
// list apart from text without marks, empty text, and a failure.
TEST(VorezuConversion, TheSyncTimesOfASyncText)
{
    using Outcome = vorezu::SyncTimes::Outcome;
    // The error field is the expected error number, or 0 when no error is carried.
    struct Case {
        QString text;
        Outcome outcome;
        std::vector<int> points;
        int error;
    } cases[] = {
        {QStringLiteral("<同步点===1500>Hello.\r\n<同步点===4000>World."), Outcome::Read, {1500, 4000}, 0},
        {QStringLiteral("Plain text without marks."), Outcome::NoMarks, {}, 0},
        {QString(), Outcome::EmptyText, {}, 0},
        // A field of eight characters is refused with number 0 before its ">" is looked at.
        {QStringLiteral("<同步点===12345678>Too long."), Outcome::Failed, {}, 0},
        {QStringLiteral("<同步点===1500>A.<同步点===4x>B."), Outcome::Failed, {1500}, vb::kTypeMismatch},
        // Cut off by the end of the text: the time of the mark before it.
        {QStringLiteral("<同步点===1500>A. <同步点===40"), Outcome::Read, {1500, 1500}, 0},
    };
    for (const Case& c : cases) {
        const vorezu::SyncTimes scan = vorezu::scanSyncTimes(c.text);
        EXPECT_EQ(scan.outcome, c.outcome) << c.text.toStdString();
        EXPECT_EQ(std::vector<int>(scan.points.begin(), scan.points.end()), c.points) << c.text.toStdString();
        EXPECT_EQ(scan.error ? scan.error->number() : 0, c.error) << c.text.toStdString();
    }
}

TEST(VorezuConversion, AThirtyFirstMarkOrALongMarkedTextFails)
{
    QString thirtyOne;
    // The marks carry times of 0, 1000, and so on up to 30000, each on its own line.
    for (int k = 0; k < 31; ++k)
        thirtyOne += QStringLiteral("<同步点===%1>Paragraph.\r\n").arg(k * 1000);
    const vorezu::SyncTimes many = vorezu::scanSyncTimes(thirtyOne);
    // The 31st mark fails the scan, and the thirty times before it are kept.
    EXPECT_EQ(many.outcome, vorezu::SyncTimes::Outcome::Failed);
    EXPECT_EQ(many.error->number(), vb::kSubscriptOutOfRange);
    EXPECT_EQ(many.points.size(), 30);

    const vorezu::SyncTimes longText =
        vorezu::scanSyncTimes(QStringLiteral("<同步点===5>") + QString(32767, u'x'));
    EXPECT_EQ(longText.outcome, vorezu::SyncTimes::Outcome::Failed);
    EXPECT_EQ(vorezu::scanSyncTimes(QString(40000, u'x')).outcome, vorezu::SyncTimes::Outcome::NoMarks);
}

// This scan keeps every mark that has a closing ">", with its span and time, even the eight-digit
// field that scanSyncTimes refuses. The trailing mark without ">" is not recorded.
TEST(VorezuConversion, EveryMarkWithAClosingIsRewrittenUntilATimeIsNotANumber)
{
    const QString text = QStringLiteral("<同步点===12345678>A. <同步点===1500>B. <同步点===");
    const vorezu::MarksToRewrite scan = vorezu::scanMarksToRewrite(text);
    EXPECT_FALSE(scan.error);
    ASSERT_EQ(scan.marks.size(), 2);
    EXPECT_EQ(scan.marks[0].start, 0);
    // A mark's end is the index of its own ">", here the first one in the text.
    EXPECT_EQ(scan.marks[0].end, text.indexOf(u'>'));
    EXPECT_EQ(scan.marks[0].ms, 12345678);
    // 205 minutes make 12300000 ms, which leaves 45678 ms, cut to 45.6.
    EXPECT_EQ(vorezu::pointMark(scan.marks[0].ms), QStringLiteral("[news:/p/205:45.6]"));
    EXPECT_EQ(scan.marks[1].ms, 1500);

    const vorezu::MarksToRewrite bad =
        vorezu::scanMarksToRewrite(QStringLiteral("<同步点===100>A. <同步点===1x>B. <同步点===300>C."));
    // Only the 100 mark is kept, because the scan stops at the mark whose time is not a number and
    // never reaches the 300 mark.
    EXPECT_EQ(bad.marks.size(), 1);
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->number(), vb::kTypeMismatch);
}

}  // namespace
