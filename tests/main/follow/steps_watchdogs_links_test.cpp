// What previous and next step through in each play mode, the watchdogs of play lists and
// looped clips, and where the links of linked lessons and the marks under a double-click are.
#include "main/follow/link_marks.h"
#include "main/follow/mark_finder.h"
#include "main/follow/transport_steps.h"
#include "main/follow/watchdog_rules.h"
#include "platform/player.h"

#include <gtest/gtest.h>

namespace {

using transport::Step;

// Each row pairs a play mode with the step that previous and next take in it; -1 and the modes
// mapped to Nothing (1, 5, 7, 12, 15, 19, 20, 21) have no step, while 4 and 6 share ReadItem with
// 3, and 10 and 18 share Paragraph.
TEST(TransportSteps, EachPlayModeStepsThroughItsOwnThings)
{
    const std::pair<int, Step> table[] = {
        {-1, Step::Nothing}, {0, Step::EnCnRecord}, {1, Step::Nothing},    {2, Step::VoiceSkip},
        {3, Step::ReadItem}, {4, Step::ReadItem},   {5, Step::Nothing},    {6, Step::ReadItem},
        {7, Step::Nothing},  {10, Step::Paragraph}, {12, Step::Nothing},   {13, Step::File},
        {14, Step::ListEntry}, {15, Step::Nothing}, {18, Step::Paragraph}, {19, Step::Nothing},
        {20, Step::Nothing}, {21, Step::Nothing},
    };
    for (const auto& [mode, step] : table)
        EXPECT_EQ(transport::stepOf(mode), step) << mode;
    // The audio modes checked here are 10, 12 to 15 and 18 to 21, so an audio mode can still have
    // no step of its own, as 12, 15 and 19 to 21 show in the table above.
    for (int mode : {10, 12, 13, 14, 15, 18, 19, 20, 21})
        EXPECT_TRUE(transport::isAudioMode(mode)) << mode;
    for (int mode : {-1, 0, 9, 11, 16, 17})
        EXPECT_FALSE(transport::isAudioMode(mode)) << mode;
    // Only 0 and -1 are checked as speech modes here.
    EXPECT_TRUE(transport::isSpeechMode(0));
    EXPECT_FALSE(transport::isSpeechMode(-1));
}

TEST(TransportSteps, CountersWrapBothWays)
{
    // Counters run from 1 to the count: stepping past the top gives 1, and stepping below 1 gives
    // the count, so wrapped(1, -1, 5) is 5.
    EXPECT_EQ(transport::wrapped(5, +1, 5), 1);
    EXPECT_EQ(transport::wrapped(1, -1, 5), 5);
    EXPECT_EQ(transport::wrapped(2, +1, 5), 3);
    // The two directions are not mirror images: forward asks for a skip of 2 and back for -1, the
    // same numbers the speech voice receives in the transport test.
    EXPECT_EQ((std::vector<int>{transport::sentenceSkip(+1), transport::sentenceSkip(-1)}), (std::vector<int>{2, -1}));
}

TEST(Watchdogs, TheEndOfALongClipMovesTheListOnOrLoopsTheClip)
{
    using watch::ClipEnd;
    // A case is one call to clipEnd with the player's paused flag, the play mode, and the clip
    // length and position in milliseconds.
    struct Case {
        bool paused;
        int mode;
        qint64 length, position;
        ClipEnd expected;
    } cases[] = {
        {false, 14, 40000, 39500, ClipEnd::NextEntry}, {false, 14, 40000, 39499, ClipEnd::Nothing},
        {true, 14, 40000, 39900, ClipEnd::Nothing},    {false, 14, 9000, 9000, ClipEnd::Nothing},
        {false, 14, 10000, 9900, ClipEnd::Nothing},    {false, 14, 10001, 9501, ClipEnd::NextEntry},
        {false, 19, 40000, 39600, ClipEnd::Loop},      {false, 20, 40000, 39600, ClipEnd::Loop},
        {false, 21, 40000, 39600, ClipEnd::Loop},      {false, 12, 40000, 39600, ClipEnd::Nothing},
        {false, 18, 40000, 39600, ClipEnd::Nothing},
    };
    // In mode 14, a clip longer than 10000 ms moves to the next entry once the position is within
    // 500 ms of the end (39500 of 40000 moves, 39499 does not). A clip of 10000 ms or less, or a
    // paused one, does nothing. Modes 19 to 21 loop the clip instead, while 12 and 18 do nothing
    // at the same position.
    for (const Case& c : cases)
        EXPECT_EQ(watch::clipEnd(c.paused, c.mode, c.length, c.position), c.expected) << c.mode << " " << c.position;
}

TEST(Watchdogs, AStallCountsOnlyWhileTheEntryDoesNotPlay)
{
    // A live stream plays with length 0: never skipped.
    watch::Stall live{0, false};
    // The state stays Playing for a hundred seconds, so the count never rises. The limit of 15 is
    // the same one the stalled states reach below.
    for (int second = 0; second < 100; ++second) {
        live = watch::stall(live.ticks, 15, kPlayPlaying);
        ASSERT_FALSE(live.skip);
    }
    // An address that never answers, a clip that ended, one stuck buffering.
    for (int state : {kPlayContacting, kPlayStopped, kPlayBuffering}) {
        watch::Stall s{0, false};
        int seconds = 0;
        // Each pass is one second. The call that takes the ticks to the limit is the one that sets
        // skip, so every non-playing state here skips after exactly 15 calls.
        while (!s.skip && seconds < 100) {
            s = watch::stall(s.ticks, 15, state);
            ++seconds;
        }
        EXPECT_EQ(seconds, 15) << state;
    }
    // Playing starts the count again; a pause holds it.
    EXPECT_EQ(watch::stall(14, 15, kPlayPlaying).ticks, 0);
    EXPECT_EQ(watch::stall(14, 15, kPlayPaused).ticks, 14);
    EXPECT_FALSE(watch::stall(14, 15, kPlayPaused).skip);
    // Nine ticks against a limit of 10 skip on this call, because this call makes the tenth tick.
    EXPECT_TRUE(watch::stall(9, 10, kPlayContacting).skip);
}

TEST(MarkFinder, TheMarkThatHoldsThePosition)
{
    // Both marks are in square brackets, and the second one spans two times joined by an
    // underscore.
    const QString text = QStringLiteral("ab [news:/p/01:05.3] cd [news:/s/01:05.3_01:10.9] ef");
    const qsizetype first = text.indexOf(u'[');
    const qsizetype second = text.lastIndexOf(u'[');
    // A span includes both brackets: the position of the opening bracket, one inside, and the
    // closing bracket itself all find the first mark.
    for (qsizetype at : {first, first + 5, text.indexOf(u']')}) {
        const std::optional<MarkSpan> span = markAround(text, at, u'[', u']');
        ASSERT_TRUE(span) << at;
        EXPECT_EQ(span->open, first);
        EXPECT_EQ(span->close, text.indexOf(u']'));
    }
    EXPECT_EQ(markAround(text, second + 3, u'[', u']')->open, second);
    // Between two marks, before the first, after the last: no mark.
    for (qsizetype at : {text.indexOf(QStringLiteral("cd")), qsizetype(0), text.size() - 1, text.size()})
        EXPECT_FALSE(markAround(text, at, u'[', u']')) << at;
}

TEST(MarkFinder, TheSyncMarkOfTheParagraphClicked)
{
    // Paragraphs are found by the sync mark that comes before the clicked position, and the mark's
    // time comes back as text.
    const QString text = QStringLiteral("Intro <同步点===1500>Hello there.\r\n<同步点===4000>World.");
    // Position 3 lies in "Intro", before any mark, so there is no time.
    EXPECT_FALSE(syncMarkTimeBefore(text, 3));
    EXPECT_EQ(syncMarkTimeBefore(text, text.indexOf(QStringLiteral("there"))), QStringLiteral("1500"));
    // A click on the first character of a mark counts as inside that paragraph, so it gives 4000
    // and not 1500.
    EXPECT_EQ(syncMarkTimeBefore(text, text.indexOf(QStringLiteral("<同步点===4000>"))), QStringLiteral("4000"));
    EXPECT_EQ(syncMarkTimeBefore(text, text.size() - 1), QStringLiteral("4000"));
}

TEST(LinkMarks, TheTargetAroundTheClick)
{
    // A target is the text between an angle-bracket pair around the click, and it may contain a
    // space.
    const QString text = QStringLiteral("Listen: <clip one.mp3> and <x> then <a.htm>.");
    EXPECT_EQ(links::targetAt(text, text.indexOf(QStringLiteral("one"))), QStringLiteral("clip one.mp3"));
    // The target "x" has only one character, so it is not taken.
    EXPECT_FALSE(links::targetAt(text, text.indexOf(u'x')));  // one character
    // "then" lies between two pairs of brackets, so it has no target.
    EXPECT_FALSE(links::targetAt(text, text.indexOf(QStringLiteral("then"))));
    EXPECT_EQ(links::targetAt(text, text.indexOf(QStringLiteral("a.htm"))), QStringLiteral("a.htm"));
}

TEST(LinkMarks, WhereATargetGoes)
{
    using Kind = links::Destination::Kind;
    // The lesson folder is a subfolder of the program folder, which lets a relative "..\" target
    // from the lesson folder land in the program folder.
    const QString program = QStringLiteral("/opt/Tovik");
    const QString lessons = QStringLiteral("/opt/Tovik/我爱读英语");
    struct Case {
        int mode;
        const char* target;
        Kind kind;
        QString address;
    } cases[] = {
        {19, " a.mp3 ", Kind::Player, lessons + QStringLiteral("/ a.mp3 ")},
        {20, " a.mp3 ", Kind::Player, lessons + QStringLiteral("/a.mp3")},
        {19, "/m/a.mp3", Kind::Player, QStringLiteral("/m/a.mp3")},
        {19, "x.htm", Kind::Player, lessons + QStringLiteral("/x.htm")},
        {20, "APP.PATH\\网站\\x.htm", Kind::Browser, program + QStringLiteral("/网站/x.htm")},
        {20, "app.path\\课文\\a.mp3", Kind::Player, lessons + QStringLiteral("/app.path/课文/a.mp3")},
        {20, "..\\录音\\第一课.mp3", Kind::Player, program + QStringLiteral("/录音/第一课.mp3")},
        {20, "http://example.org/p.html", Kind::Browser, QStringLiteral("http://example.org/p.html")},
        {20, "http://example.org/a.mp3", Kind::Player, QStringLiteral("http://example.org/a.mp3")},
        {20, "javascript:alert(1).htm", Kind::Nothing, QString()},
        {20, "notes.doc", Kind::Nothing, QString()},
        {10, "a.mp3", Kind::Nothing, QString()},
    };
    // In mode 19 the target keeps its spaces, and ".htm" still goes to the player, while mode 20
    // trims spaces. An upper-case "APP.PATH\" prefix maps to the program folder, but a lower-case
    // one is taken as a relative folder name. Backslashes become slashes. The file extension picks
    // player or browser for http addresses. A "javascript:" target, a ".doc" file, and any target
    // in mode 10 get Nothing with an empty address.
    for (const Case& c : cases) {
        const links::Destination d = links::destination(c.mode, QString::fromUtf8(c.target), program, lessons);
        EXPECT_EQ(d.kind, c.kind) << c.target;
        EXPECT_EQ(d.address, c.address) << c.target;
    }
}

}  // namespace
