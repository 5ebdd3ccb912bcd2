// The paragraph table edited by hand: A and B points of a vorezu lesson, the section a
// double-clicked mark repeats, and breakpoints set, inserted, cleared and saved as a header.
#include "main/follow/ab_rules.h"
#include "main/follow/breakpoint_rules.h"
#include "main/program/main_fields.h"

#include <gtest/gtest.h>

namespace {

// Copies para_POINT[1..entries]; slot 0 is left out of the table the tests compare. entries must
// stay within the array.
std::vector<int> table(const MainFields& f, int entries)
{
    return std::vector<int>(f.para_POINT.begin() + 1, f.para_POINT.begin() + 1 + entries);
}

// Puts the starts in slots 1..n and sets para_NUM to n; slots past n keep their default values.
MainFields withParagraphs(std::initializer_list<int> starts)
{
    MainFields f;
    int k = 0;
    for (int s : starts)
        f.para_POINT[++k] = s;
    f.para_NUM = static_cast<qint16>(k);
    return f;
}

TEST(AbPoints, TheClipMustBeLongerThanTenSeconds)
{
    // A clip of exactly 10000 ms is refused as well as 0, so a clip must be strictly longer than
    // ten seconds. A refused call leaves para_NUM at 0.
    for (qint64 length : {0, 10000}) {
        MainFields f;
        EXPECT_EQ(ab::setStart(f, length, 5000), ab::Refusal::NoValidFile);
        EXPECT_EQ(ab::setEnd(f, length, 5000), ab::Refusal::NoValidFile);
        EXPECT_EQ(ab::carryOver(f, length), ab::Refusal::NoValidFile);
        EXPECT_EQ(f.para_NUM, 0);
    }
    MainFields f;
    EXPECT_EQ(ab::setStart(f, 10001, 5000), ab::Refusal::None);
    EXPECT_EQ(f.para_NUM, 2);
    // The end mark is the length minus 400: 10001 - 400 = 9601, as 60400 gives 60000 in the tests
    // below.
    EXPECT_EQ(table(f, 3), (std::vector<int>{0, 5000, 9601}));
    EXPECT_TRUE(f.sync_EDIT);
    EXPECT_EQ(f.para_SYNC, 1);
}

TEST(AbPoints, BMustFollowAOnce)
{
    MainFields f;
    const qint64 length = 60400;
    // B before any A is refused.
    EXPECT_EQ(ab::setEnd(f, length, 9000), ab::Refusal::StartFirst);
    ab::setStart(f, length, 5000);
    // B equal to A is refused; 5001, one millisecond later, is accepted.
    EXPECT_EQ(ab::setEnd(f, length, 5000), ab::Refusal::BadEnd);
    EXPECT_EQ(ab::setEnd(f, length, 5001), ab::Refusal::None);
    EXPECT_EQ(f.para_NUM, 3);
    // The table is 0, A, B, then the end mark; para_NUM 3 counts the three paragraph starts before
    // the end mark.
    EXPECT_EQ(table(f, 4), (std::vector<int>{0, 5000, 5001, 60000}));
    EXPECT_EQ(f.vorezu_END, 5001);
    // Once both points are set, a further B asks for A again.
    EXPECT_EQ(ab::setEnd(f, length, 9000), ab::Refusal::StartFirst);
    EXPECT_EQ(ab::message(ab::Refusal::BadEnd), QStringLiteral("非法的结束点位置！"));
}

TEST(AbPoints, CarryingBOverMakesItTheNextA)
{
    MainFields f;
    const qint64 length = 60400;
    ab::setStart(f, length, 5000);
    // Carrying over needs both A and B; with only A it is refused.
    EXPECT_EQ(ab::carryOver(f, length), ab::Refusal::BothFirst);
    ab::setEnd(f, length, 9000);
    EXPECT_EQ(ab::carryOver(f, length), ab::Refusal::None);
    EXPECT_EQ(f.para_NUM, 2);
    // B at 9000 becomes the new A, with the end mark behind it, and vorezu_START and vorezu_END
    // are both 9000.
    EXPECT_EQ(table(f, 3), (std::vector<int>{0, 9000, 60000}));
    EXPECT_EQ((std::vector<int>{f.vorezu_START, f.vorezu_END}), (std::vector<int>{9000, 9000}));
}

TEST(AbPoints, ASectionRepeatsWhenLongerThan400MsAndEndsAtTheEndMark)
{
    struct Case {
        qint32 start, end;
        bool repeats;
        qint32 abEnd;
    } cases[] = {{65300, 70900, true, 70900}, {65300, 65700, false, 0}, {65300, 65701, true, 65701},
                 {65300, 90000, true, 79600}};
    for (const Case& c : cases) {
        MainFields f;
        // para_COUNTER starts at 3 so the reset to 1 can be seen.
        f.para_COUNTER = 3;
        EXPECT_EQ(ab::startSection(f, c.start, c.end, 80000), c.repeats) << c.end;
        EXPECT_EQ(f.ab_REPEAT, c.repeats) << c.end;
        if (c.repeats) {
            EXPECT_EQ((std::vector<int>{f.ab_START, f.ab_END, f.para_COUNTER}),
                      (std::vector<int>{c.start, c.abEnd, 1}));
        }
    }
}

TEST(Breakpoints, AFirstSetBeforeTwoSecondsMovesParagraphOne)
{
    MainFields f = withParagraphs({0});
    // 1500 is under two seconds, so paragraph one's start moves to 1500 and no paragraph is added;
    // para_NUM stays 1.
    const breakpoints::Outcome set = breakpoints::set(f, 60400, 1500);
    EXPECT_TRUE(set.repaint);
    EXPECT_EQ(f.para_NUM, 1);
    EXPECT_EQ(table(f, 2), (std::vector<int>{1500, 60000}));
    EXPECT_TRUE(f.sync_EDIT);
    EXPECT_EQ(f.para_SYNC, 1);
    EXPECT_TRUE(breakpoints::syncHeader(f).startsWith(QStringLiteral("<同步点===1500>")));
}

TEST(Breakpoints, SetAppendsAndInsertKeepsTimeOrder)
{
    MainFields set = withParagraphs({0});
    // text_KIND starts at 2 to show that setting a breakpoint resets it to 0.
    set.text_KIND = 2;
    breakpoints::set(set, 60400, 30000);
    breakpoints::set(set, 60400, 20000);
    EXPECT_EQ(set.para_NUM, 3);
    // set appends in the order of the calls (30000 before 20000), while paragraph one keeps its 6.
    EXPECT_EQ(table(set, 4), (std::vector<int>{6, 30000, 20000, 60000}));
    EXPECT_EQ(set.text_KIND, 0);

    MainFields inserted = withParagraphs({0});
    // insert puts each point in time order, whatever the order of the calls.
    breakpoints::insert(inserted, 60400, 30000);
    breakpoints::insert(inserted, 60400, 20000);
    EXPECT_EQ(table(inserted, 4), (std::vector<int>{6, 20000, 30000, 60000}));
    // After the last paragraph start, before the end mark.
    breakpoints::insert(inserted, 60400, 45000);
    EXPECT_EQ(table(inserted, 5), (std::vector<int>{6, 20000, 30000, 45000, 60000}));
}

TEST(Breakpoints, AnInsertWithoutAGapChangesNothing)
{
    // 20000 is an existing start, 60000 is the end mark and 61000 lies past it. None of them
    // changes anything, and none is refused or repainted.
    for (qint64 at : {20000, 60000, 61000}) {
        MainFields f = withParagraphs({6, 20000, 30000});
        f.para_POINT[4] = 60000;
        f.text_KIND = 2;
        const breakpoints::Outcome outcome = breakpoints::insert(f, 60400, at);
        EXPECT_FALSE(outcome.repaint) << at;
        EXPECT_EQ(outcome.refusal, breakpoints::Refusal::None) << at;
        EXPECT_EQ(f.para_NUM, 3) << at;
        EXPECT_EQ(table(f, 4), (std::vector<int>{6, 20000, 30000, 60000})) << at;
        EXPECT_EQ(f.text_KIND, 2) << at;
        EXPECT_FALSE(f.sync_EDIT) << at;
    }
}

TEST(Breakpoints, LimitsAndShortClips)
{
    MainFields full = withParagraphs({0});
    // Fills paragraphs 2..28 at 2000 ms steps on top of paragraph one.
    for (int k = 2; k <= 28; ++k) {
        full.para_POINT[k] = k * 2000;
        full.para_NUM = static_cast<qint16>(k);
    }
    // The 29th paragraph is accepted, and the end mark moves to slot 30. A 30th is refused as
    // TooMany by both set and insert.
    EXPECT_EQ(breakpoints::set(full, 100400, 90000).refusal, breakpoints::Refusal::None);
    EXPECT_EQ(full.para_NUM, 29);
    EXPECT_EQ(full.para_POINT[30], 100000);
    EXPECT_EQ(breakpoints::set(full, 100400, 95000).refusal, breakpoints::Refusal::TooMany);
    EXPECT_EQ(breakpoints::insert(full, 100400, 95000).refusal, breakpoints::Refusal::TooMany);
    EXPECT_EQ(full.para_NUM, 29);

    MainFields shortClip = withParagraphs({0});
    // On a clip of 400 ms, set does nothing: it neither repaints nor marks the text edited.
    EXPECT_FALSE(breakpoints::set(shortClip, 400, 200).repaint);
    EXPECT_FALSE(shortClip.sync_EDIT);
    // On a 300 ms clip, insert marks the text edited without repainting, and paragraph one stays
    // at 0.
    const breakpoints::Outcome insertShort = breakpoints::insert(shortClip, 300, 200);
    EXPECT_FALSE(insertShort.repaint);
    EXPECT_TRUE(shortClip.sync_EDIT);
    EXPECT_EQ(shortClip.para_POINT[1], 0);
    // A position of 80 ms on a 60400 ms clip is refused with NoFile.
    EXPECT_EQ(breakpoints::insert(shortClip, 60400, 80).refusal, breakpoints::Refusal::NoFile);
}

TEST(Breakpoints, ClearingKeepsParagraphOneAndRefusesTwice)
{
    MainFields f = withParagraphs({6, 15200, 31850});
    f.para_NOW = 3;
    f.para_SYNC = 1;
    EXPECT_EQ(breakpoints::clear(f), breakpoints::Refusal::None);
    // Clearing leaves one paragraph, sets para_SYNC and text_KIND to 0, and moves para_NOW back to
    // 1.
    EXPECT_EQ((std::vector<int>{f.para_NUM, f.para_SYNC, f.text_KIND, f.para_NOW}), (std::vector<int>{1, 0, 0, 1}));
    // Paragraph one keeps its own start of 6 instead of going back to 0.
    EXPECT_EQ(f.para_POINT[1], 6);
    EXPECT_TRUE(f.sync_EDIT);
    // With only paragraph one left, a second clear is refused.
    EXPECT_EQ(breakpoints::clear(f), breakpoints::Refusal::NothingToClear);
}

TEST(Breakpoints, TheHeaderReplacesAnEarlierOneInFrontOfTheText)
{
    const MainFields f = withParagraphs({6, 15200, 31850});
    const QString header = breakpoints::syncHeader(f);
    // One mark per paragraph, in table order, each line ending in CRLF; the end mark is not
    // written.
    EXPECT_EQ(header, QStringLiteral("<同步点===6>\r\n<同步点===15200>\r\n<同步点===31850>\r\n"));
    EXPECT_EQ(breakpoints::withHeader(header, QStringLiteral("abc")), header + QStringLiteral("abc"));
    // With an empty text, the result is the header alone.
    EXPECT_EQ(breakpoints::withHeader(header, QString()), header);

    const QString once = breakpoints::withHeader(header, QStringLiteral("abc"));
    const MainFields other = withParagraphs({6, 20000});
    // The header from the earlier call is replaced, not stacked: only the marks of other are left
    // in front of "abc".
    const QString twice = breakpoints::withHeader(breakpoints::syncHeader(other), once);
    EXPECT_EQ(twice, QStringLiteral("<同步点===6>\r\n<同步点===20000>\r\nabc"));
    // A paragraph's own mark with its text is lesson text, not header.
    const QString lesson = QStringLiteral("<同步点===0>Welcome.\r\n");
    EXPECT_EQ(breakpoints::withHeader(header, lesson), header + lesson);
}

}  // namespace
