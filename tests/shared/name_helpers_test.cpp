/*
 * Tests the name helpers: file type codes, extensions, base names, the parts of list entries,
 * same-name files and punctuation. Several helpers raise vb::VbError instead of returning. outcome
 * turns such an error into the text "error N", so one table of expected strings can hold both
 * results and error numbers.
 */
#include "platform/runtime/vb_error.h"
#include "shared/file_names.h"
#include "shared/list_entry.h"
#include "shared/punctuation.h"
#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// The result of a helper, or "error N" when it raised a run-time error.
QString outcome(const std::function<QString()>& f)
{
    // Any exception other than vb::VbError is not caught here and reaches the test framework.
    try {
        return f();
    } catch (const vb::VbError& e) {
        return QStringLiteral("error %1").arg(e.number());
    }
}

// The code depends only on the text after the last dot of the whole name, compared without case. A
// dot that only sits in a folder ("C:\a.rm\b") or is followed by a query ("?x=1") gives 0. A name
// with no dot, like "mp3", is read as its own extension.
TEST(FileNames, FileTypeCodes)
{
    struct Case {
        const char* name;
        int code;
    } cases[] = {
        {"C:\\音频\\Lesson1.MP3", 5}, {"song.mpga", 0}, {"mp3", 5},   {"a.rm?x=1", 0}, {"C:\\a.rm\\b", 0},
        {"x.ra", 4},                 {"v.WMV", 121},    {"p.htm", 203}, {"a.jpg", 204},  {"a.", 0},
        {"http://h/a.ogg", 122},     {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(net_getFILEtype(QString::fromUtf8(c.name)), c.code) << c.name;
    // The WithMpga table adds mpga as code 7 and leaves mp3 at 5.
    EXPECT_EQ(net_getFILEtype(QStringLiteral("song.mpga"), FileTypeTable::WithMpga), 7);
    EXPECT_EQ(net_getFILEtype(QStringLiteral("song.mp3"), FileTypeTable::WithMpga), 5);
}

TEST(FileNames, Extension)
{
    // The result is lowercased. A trailing dot gives empty text. A name without a dot comes back
    // whole, and a 40000-character name gives empty text even though it ends in ".mp3".
    EXPECT_EQ(net_getFILEext(QStringLiteral("a.b.C")), QStringLiteral("c"));
    EXPECT_EQ(net_getFILEext(QStringLiteral("abc.")), QString());
    EXPECT_EQ(net_getFILEext(QStringLiteral("NoDot")), QStringLiteral("nodot"));
    EXPECT_EQ(net_getFILEext(QString(40000, u'x') + QStringLiteral(".mp3")), QString());
}

// The base name is lowercased and cut at the last dot, so "Unit1.Part2.MP3" gives "unit1.part2". A
// dot found only in the folder part ("a.b/live") raises error 5. A 40000-character entry raises
// error 6. net_getFILEname_short keeps the part after the last slash or backslash, lowercased.
TEST(FileNames, BaseNameAndListEntryParts)
{
    struct Case {
        std::function<QString()> call;
        QString expected;
    } cases[] = {
        {[] { return net_getFILEname_MAINmain(QStringLiteral("/.rm")); }, QString()},
        {[] { return net_getFILEname_MAINmain(QString()); }, QString()},
        {[] { return net_getFILEname_MAINmain(QStringLiteral("D:\\课文\\Unit1.Part2.MP3")); }, QStringLiteral("unit1.part2")},
        {[] { return net_getFILEname_MAINmain(QStringLiteral("a.b/live")); }, QStringLiteral("error 5")},
        {[] { return net_getsongADDRESS(QStringLiteral("x.rm[歌]")); }, QStringLiteral("x.rm")},
        {[] { return net_getsongADDRESS(QStringLiteral(" x.rm ")); }, QStringLiteral(" x.rm ")},
        {[] { return NET_GETSONGtipsNAME(QStringLiteral("x.rm[歌]")); }, QStringLiteral("[歌]")},
        {[] { return NET_GETSONGtipsNAME(QStringLiteral("dir/A.rm")); }, QStringLiteral("a")},
        {[] { return NET_GETSONGtipsNAME(QStringLiteral("dir/A.rm[]")); }, QStringLiteral("a")},
        {[] { return NET_GETSONGtipsNAME(QStringLiteral("a.b/live")); }, QStringLiteral("error 5")},
        {[] { return net_getsongADDRESS(QString(40000, u'x')); }, QStringLiteral("error 6")},
        {[] { return net_getFILEname_short(QStringLiteral("http://h/Dir/Song.MP3")); }, QStringLiteral("song.mp3")},
        {[] { return net_getFILEname_short(QStringLiteral("C:\\下载\\A.rm")); }, QStringLiteral("a.rm")},
        {[] { return net_getFILEname_short(QStringLiteral("http://h/dir/")); }, QString()},
        {[] { return net_getFILEname_short(QStringLiteral("NoSeparator.WAV")); }, QStringLiteral("noseparator.wav")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outcome(c.call), c.expected) << c.expected.toStdString();
}

// Unlike the base name, the head keeps the folder and the case. It cuts at the first dot of the
// file name ("Unit1.part2.mp3" gives "…/Unit1"), so dots in folder names are ignored. A file name
// with no dot raises error 5.
TEST(FileNames, SameNameHeadCutsTheFileNameOnlyAndKeepsCase)
{
    struct Case {
        const char* path;
        const char* head;
    } cases[] = {
        {"D:\\课文\\Unit1.mp3", "D:\\课文\\Unit1"},
        {"D:\\my.files\\a.mp3", "D:\\my.files\\a"},
        {"/home/me/my.files/Unit1.part2.mp3", "/home/me/my.files/Unit1"},
        {"D:\\a", "error 5"},
        {"/my.files/a", "error 5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outcome([&] { return net_getFILEname_head(QString::fromUtf8(c.path)); }), QString::fromUtf8(c.head))
            << c.path;
}

// The lookup uses the head ("Unit1") plus the wanted extension and matches file names without
// case. It returns empty text when there is no match.
TEST(FileNames, SameNameFileIsFoundIgnoringCase)
{
    TempProgramFolder tmp;
    tmp.writeBytes(QStringLiteral("录音/my.files/UNIT1.TXT"), "text");
    const QString audio = tmp.path(QStringLiteral("录音/my.files/Unit1.part2.mp3"));
    EXPECT_EQ(findSameNameFile(audio, QStringLiteral(".txt")), tmp.path(QStringLiteral("录音/my.files/UNIT1.TXT")));
    EXPECT_EQ(findSameNameFile(audio, QStringLiteral(".rtf")), QString());
    // Once a file with the exact case also exists, that file is returned instead of UNIT1.TXT.
    tmp.writeBytes(QStringLiteral("录音/my.files/Unit1.txt"), "exact");
    EXPECT_EQ(findSameNameFile(audio, QStringLiteral(".txt")), tmp.path(QStringLiteral("录音/my.files/Unit1.txt")));
}

// Each of the eighteen characters counts only as a one-character text on its own. Two dots, empty
// text, the ideographic space, the full-width semicolon and the hyphen are all rejected.
TEST(Punctuation, ExactlyTheEighteenTexts)
{
    for (const QChar c : QStringLiteral(" 、”“·，,：:‘’'？?。.！!"))
        EXPECT_TRUE(net_isPUNCT(QString(c))) << c.unicode();
    for (const char* text : {"　", "..", "", "a", "；", "-"})
        EXPECT_FALSE(net_isPUNCT(QString::fromUtf8(text))) << text;
}

}  // namespace
