// The lesson server's three files as the classroom reads them, and the lesson table that
// a list replaces.
#include "classroom/lesson_server_files.h"
#include "classroom/lesson_table.h"
#include "platform/runtime/vb_error.h"

#include <gtest/gtest.h>

namespace {

// Pins down, case by case, how the classroom reads the lesson server's status file, directory list
// and lesson lists, and how LessonTable takes in a parsed list. The dir, header and point helpers
// each build one well-formed record ending in CRLF. The tests mix these with hand-broken records
// to show which records are skipped, which are kept and which abandon the whole list. Counts are
// checked against the limits of 499 directories, 19 points and ten back-ups of each kind per
// lesson.
QString dir(const QString& name, const QString& address)
{
    return QStringLiteral("<dirname>") + name + QStringLiteral("<diraddress>") + address + QStringLiteral("<end>\r\n");
}

QString header(const QString& name, const QString& audio)
{
    return QStringLiteral("<filename>") + name + QStringLiteral("<waveaddress>") + audio + QStringLiteral("<end>\r\n");
}

QString point(const QString& ms, const QString& page)
{
    return QStringLiteral("<time>") + ms + QStringLiteral("<fileaddress>") + page + QStringLiteral("<end>\r\n");
}

TEST(StatusFile, OnlyTheFirstCharacterCounts)
{
    // Only the first character decides. '0' closes and '1' or '9' opens. Anything else counts as
    // unreachable, including an empty text or a leading space, letter or quote.
    const struct {
        const char* text;
        ServerStatus status;
    } cases[] = {
        {"0", ServerStatus::Closed},         {"0\r\n", ServerStatus::Closed},     {"1", ServerStatus::Open},
        {"9 open", ServerStatus::Open},      {"", ServerStatus::Unreachable},     {"\r\n", ServerStatus::Unreachable},
        {" 1", ServerStatus::Unreachable},   {"x1", ServerStatus::Unreachable},   {"\"1\"", ServerStatus::Unreachable},
        {"0\"ignored", ServerStatus::Closed}, {"<html>", ServerStatus::Unreachable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(serverStatusOf(QString::fromUtf8(c.text)), c.status) << c.text;
    EXPECT_EQ(serverStatusOf(QStringLiteral("１")), ServerStatus::Unreachable);  // a full-width digit is no digit here
}

TEST(DirectoryList, ReadsWellFormedRecordsInOrder)
{
    // Five records are given: a good one, one with an empty name, one without <end>, one without
    // <diraddress>, and one with an empty address. Only the first and last are kept, so an empty
    // address is allowed but an empty name is not.
    const QString text = dir(QStringLiteral("Unit 1"), QStringLiteral("unit1/list.txt")) +
                         dir(QString(), QStringLiteral("skipped/name-empty.txt")) +
                         QStringLiteral("<dirname>No end<diraddress>unit9/list.txt\r\n") +
                         QStringLiteral("<dirname>No address<end>\r\n") +
                         dir(QStringLiteral("第二单元"), QString());
    const QVector<DirectoryRecord> dirs = parseDirectoryList(text);
    ASSERT_EQ(dirs.size(), 2);
    EXPECT_EQ(dirs[0].name, QStringLiteral("Unit 1"));
    EXPECT_EQ(dirs[0].address, QStringLiteral("unit1/list.txt"));
    EXPECT_EQ(dirs[1].name, QStringLiteral("第二单元"));
    EXPECT_EQ(dirs[1].address, QString());
    // A text without any <dirname> gives an empty list, not an error.
    EXPECT_TRUE(parseDirectoryList(QStringLiteral("nothing tagged")).isEmpty());
}

TEST(DirectoryList, KeepsAtMost499Records)
{
    auto list = [](int n) {
        QString text;
        for (int i = 1; i <= n; ++i)
            text += dir(QStringLiteral("D%1").arg(i), QStringLiteral("d%1/list.txt").arg(i));
        return text;
    };
    // With 600 records the first 499 are kept, so D499 is last. A list of exactly 499 loses none.
    const QVector<DirectoryRecord> many = parseDirectoryList(list(600));
    ASSERT_EQ(many.size(), 499);
    EXPECT_EQ(many.last().name, QStringLiteral("D499"));
    EXPECT_EQ(many.last().address, QStringLiteral("d499/list.txt"));
    EXPECT_EQ(parseDirectoryList(list(499)).size(), 499);
}

TEST(LessonList, ReadsHeadersPointsAndBackUps)
{
    // The name keeps its surrounding spaces. The header with audio "no" is kept but reports no
    // audio. The empty-audio and nameless headers are dropped along with the points after them,
    // and the empty back-up wave does not count.
    const QString text = header(QStringLiteral("  Lesson 1  "), QStringLiteral("http://h/1.mp3")) +
                         point(QStringLiteral("0"), QStringLiteral("p1.htm")) + point(QStringLiteral("1500"), QStringLiteral("p2.htm")) +
                         point(QStringLiteral("2500"), QString()) +  // empty page: skipped
                         point(QString(), QStringLiteral("p4.htm")) +  // empty time: skipped
                         QStringLiteral("<backwave>http://h/1b.mp3<endbackwave><backwave><endbackwave>"
                                        "<backtext>http://h/1.htm<endbacktext>\r\n") +
                         header(QStringLiteral("No audio"), QStringLiteral("no")) + point(QStringLiteral("0"), QStringLiteral("n.htm")) +
                         header(QStringLiteral("Empty audio"), QString()) + point(QStringLiteral("0"), QStringLiteral("e.htm")) +
                         header(QString(), QStringLiteral("http://h/anon.mp3"));
    const LessonListParse parsed = parseLessonList(text);
    ASSERT_TRUE(parsed.ok);
    ASSERT_EQ(parsed.lessons.size(), 2);

    const LessonRecord& first = parsed.lessons[0];
    EXPECT_EQ(first.name, QStringLiteral("  Lesson 1  "));
    EXPECT_EQ(first.audio, QStringLiteral("http://h/1.mp3"));
    EXPECT_TRUE(first.hasAudio());
    ASSERT_EQ(first.timeCount, 2);
    // Points are numbered from 1.
    EXPECT_EQ(first.point(1).time, 0);
    EXPECT_EQ(first.point(1).page, QStringLiteral("p1.htm"));
    EXPECT_EQ(first.point(2).time, 1500);
    EXPECT_EQ(first.point(2).page, QStringLiteral("p2.htm"));
    // Two backwave entries were given. The empty one is skipped, which leaves one.
    EXPECT_EQ(first.backWaveCount, 1);
    EXPECT_EQ(first.backWave[0], QStringLiteral("http://h/1b.mp3"));
    EXPECT_EQ(first.backTextCount, 1);
    EXPECT_EQ(first.backText[0], QStringLiteral("http://h/1.htm"));

    const LessonRecord& second = parsed.lessons[1];
    EXPECT_EQ(second.name, QStringLiteral("No audio"));
    EXPECT_FALSE(second.hasAudio());
    EXPECT_EQ(second.timeCount, 1);
    EXPECT_EQ(second.backWaveCount, 0);
}

TEST(LessonList, KeepsNineteenPointsAndTenBackUpsOfEachKind)
{
    QString text = header(QStringLiteral("Long"), QStringLiteral("a.mp3"));
    // The list has points at 1000 to 25000 and twelve back-ups of each kind. Only the first 19
    // points and the first ten back-ups of each kind remain.
    for (int i = 1; i <= 25; ++i)
        text += point(QString::number(i * 1000), QStringLiteral("p%1.htm").arg(i));
    for (int i = 1; i <= 12; ++i)
        text += QStringLiteral("<backwave>w%1.mp3<endbackwave><backtext>t%1.htm<endbacktext>").arg(i);
    const LessonListParse parsed = parseLessonList(text);
    ASSERT_TRUE(parsed.ok);
    ASSERT_EQ(parsed.lessons.size(), 1);
    const LessonRecord& l = parsed.lessons[0];
    EXPECT_EQ(l.timeCount, 19);
    EXPECT_EQ(l.point(19).time, 19000);
    EXPECT_EQ(l.point(19).page, QStringLiteral("p19.htm"));
    EXPECT_EQ(l.backWaveCount, 10);
    EXPECT_EQ(l.backWave[9], QStringLiteral("w10.mp3"));
    EXPECT_EQ(l.backTextCount, 10);
    EXPECT_EQ(l.backText[9], QStringLiteral("t10.htm"));
}

TEST(LessonList, ATimeThatIsNoNumberAbandonsTheWholeList)
{
    // The bad time sits in the second lesson, yet the first lesson is lost too. A time that is no
    // number empties the whole result and leaves ok false.
    const QString text = header(QStringLiteral("Good"), QStringLiteral("a.mp3")) + point(QStringLiteral("0"), QStringLiteral("p.htm")) +
                         header(QStringLiteral("Bad"), QStringLiteral("b.mp3")) + point(QStringLiteral("1.5s"), QStringLiteral("q.htm"));
    const LessonListParse parsed = parseLessonList(text);
    EXPECT_FALSE(parsed.ok);
    EXPECT_TRUE(parsed.lessons.isEmpty());

    // A text with no lesson tags is still read as ok, which separates an empty list from an
    // abandoned one.
    const LessonListParse none = parseLessonList(QStringLiteral("<html>not a list</html>"));
    EXPECT_TRUE(none.ok);
    EXPECT_TRUE(none.lessons.isEmpty());
}

TEST(LessonList, HostileTextStaysBounded)
{
    // Openings without their closing tags, many times over: read in one pass.
    QString text = header(QStringLiteral("L"), QStringLiteral("a.mp3"));
    // The text holds 200000 back-wave openings with no closing tag and 50000 points with no <end>.
    // None of them can be completed, so both counts must stay at zero while the header still
    // yields a lesson.
    text += QStringLiteral("<backwave>x").repeated(200000) + QStringLiteral("<time>1<fileaddress>").repeated(50000);
    const LessonListParse parsed = parseLessonList(text);
    ASSERT_TRUE(parsed.ok);
    ASSERT_EQ(parsed.lessons.size(), 1);
    EXPECT_EQ(parsed.lessons[0].backWaveCount, 0);
    EXPECT_EQ(parsed.lessons[0].timeCount, 0);
}

TEST(LessonTable, ANewListReplacesItsLessonsWholeAndClearsEveryonesPoints)
{
    LessonRecord a;
    a.name = QStringLiteral("A");
    a.audio = QStringLiteral("a.mp3");
    a.timeCount = 2;
    a.point(1) = {0, QStringLiteral("a1.htm")};
    a.point(2) = {500, QStringLiteral("a2.htm")};
    a.backWaveCount = 3;
    a.backWave = {QStringLiteral("w1"), QStringLiteral("w2"), QStringLiteral("w3")};
    // B copies A, so both start with two points and three back-up waves.
    LessonRecord b = a;
    b.name = QStringLiteral("B");

    LessonTable table;
    table.commit({a, b});
    EXPECT_EQ(table.count(), 2);

    LessonRecord c;
    c.name = QStringLiteral("C");
    c.audio = QStringLiteral("c.mp3");
    // Committing a one-lesson list shrinks count to 1.
    table.commit({c});
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(table.at(1).name, QStringLiteral("C"));
    // A's back-up waves are cleared from entry 1, not just hidden behind a count of zero.
    EXPECT_EQ(table.at(1).backWaveCount, 0);
    EXPECT_EQ(table.at(1).backWave[0], QString());  // nothing left of A
    // Entry 2 is beyond the new list: only its points are gone.
    EXPECT_EQ(table.at(2).name, QStringLiteral("B"));
    EXPECT_EQ(table.at(2).timeCount, 0);
    EXPECT_EQ(table.at(2).point(1).page, QString());
    // Entries are numbered from 1. Indexes 0 and 501 lie outside the table and raise the runtime
    // error.
    EXPECT_THROW(table.at(0), vb::VbError);
    EXPECT_THROW(table.at(501), vb::VbError);
}

}  // namespace
