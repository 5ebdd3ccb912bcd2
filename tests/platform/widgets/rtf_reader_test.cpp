/*
 * Checks rtf::read by reading RTF strings and inspecting the resulting document's plain text and
 * runs. The checks cover detection by the opening, code pages and Unicode escapes, group-scoped
 * attributes, skipped destinations, escapes and breaks, and broken input. result.complete tells
 * whether the whole document was read. Reading stops without failing on deep nesting or truncated
 * data, and keeps the text read up to that point.
 */
#include "platform/widgets/rtf_reader.h"

#include <gtest/gtest.h>

namespace {

// Keeps only the plain text of the result, with the complete flag and the runs dropped.
QString textOf(const QString& rtf) { return rtf::read(rtf).document.plainText(); }

// The run holding the first occurrence of `piece`.
RtfRun runWith(const RtfDocument& doc, const QString& piece)
{
    for (const RtfRun& r : doc.runs()) {
        if (r.text.contains(piece))
            return r;
    }
    // Records a failure but returns a default run, so the calling test goes on with its other
    // checks.
    ADD_FAILURE() << "no run with " << piece.toStdString();
    return {};
}

TEST(RtfReader, RecognisesRtfOnlyByItsOpening)
{
    EXPECT_TRUE(rtf::isRtf(QStringLiteral("{\\rtf1 x}")));
    // The opening must be exactly at the start: a leading space rejects it, and so does an opening
    // that stops short of the control word.
    EXPECT_FALSE(rtf::isRtf(QStringLiteral(" {\\rtf1 x}")));
    EXPECT_FALSE(rtf::isRtf(QStringLiteral("{\\rt")));
    EXPECT_FALSE(rtf::isRtf(QStringLiteral("plain text")));
}

TEST(RtfReader, DecodesByteRunsInTheFontsCodePage)
{
    // 你好 in GBK under a GBK font; é in code page 1252 under a Western font; the file
    // names 936 as its default code page.
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
        "{\\f1\\fswiss\\fcharset0 Arial;}}\\f0\\fs20 \\'c4\\'e3\\'ba\\'c3 {\\f1 caf\\'e9} \\f2\\'c4\\'e3}");
    // Font f2 is not in the font table, so its bytes fall back to the file's default code page 936
    // and still read as a Chinese character.
    const auto result = rtf::read(rtf);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.document.plainText(), QStringLiteral("你好 café 你"));
    // \fs20 set before the Chinese run gives it 20 half points.
    EXPECT_EQ(runWith(result.document, QStringLiteral("你好")).format.halfPoints, 20);
}

TEST(RtfReader, ReadsUnicodeEscapesAndSkipsTheirFallbacks)
{
    // \uc2 makes the two GBK bytes the fallback of 好; a surrogate pair written as two
    // negative values; \uc0 has no fallback.
    EXPECT_EQ(textOf(QStringLiteral("{\\rtf1\\ansi\\u20320?\\uc2\\u22909\\'ba\\'c3!}")), QStringLiteral("你好!"));
    EXPECT_EQ(textOf(QStringLiteral("{\\rtf1\\u-10179?\\u-8704?}")), QString::fromUtf8("😀"));
    EXPECT_EQ(textOf(QStringLiteral("{\\rtf1\\uc0\\u8364 x}")), QStringLiteral("€x"));
    // The fallback count does not reach past the end of a group.
    EXPECT_EQ(textOf(QStringLiteral("{\\rtf1{\\uc3\\u20320}abc}")), QStringLiteral("你abc"));
}

TEST(RtfReader, GroupsScopeTheCharacterAttributes)
{
    const auto doc = rtf::read(QStringLiteral("{\\rtf1 a{\\b b{\\ul c\\ulnone d}e}f\\strike g\\strike0 h}")).document;
    EXPECT_EQ(doc.plainText(), QStringLiteral("abcdefgh"));
    // Each letter sits in its own run because the formatting changes at each letter, so runWith
    // finds exactly that letter's run.
    EXPECT_FALSE(runWith(doc, QStringLiteral("a")).format.bold);
    EXPECT_TRUE(runWith(doc, QStringLiteral("b")).format.bold);
    EXPECT_TRUE(runWith(doc, QStringLiteral("c")).format.underline);
    EXPECT_TRUE(runWith(doc, QStringLiteral("c")).format.bold);
    EXPECT_FALSE(runWith(doc, QStringLiteral("d")).format.underline);
    EXPECT_TRUE(runWith(doc, QStringLiteral("e")).format.bold);
    EXPECT_FALSE(runWith(doc, QStringLiteral("f")).format.bold);
    EXPECT_TRUE(runWith(doc, QStringLiteral("g")).format.strike);
    EXPECT_FALSE(runWith(doc, QStringLiteral("h")).format.strike);
}

TEST(RtfReader, ColourTableAndPlainReset)
{
    // The colour table's first entry is empty, so \cf0 means the automatic colour.
    const auto doc = rtf::read(QStringLiteral(
                                   "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                                   "\\cf2\\fs20\\b blue\\cf1 red\\cf0 auto\\cf9 none\\plain plain}"))
                         .document;
    EXPECT_EQ(runWith(doc, QStringLiteral("blue")).format.color, QColor(0, 0, 255));
    EXPECT_EQ(runWith(doc, QStringLiteral("red")).format.color, QColor(255, 0, 0));
    EXPECT_EQ(runWith(doc, QStringLiteral("auto")).format.color, QColor(Qt::black));
    // \cf9 is past the end of the colour table and reads as the automatic colour, black, instead
    // of failing.
    EXPECT_EQ(runWith(doc, QStringLiteral("none")).format.color, QColor(Qt::black));
    const RtfCharFormat plain = runWith(doc, QStringLiteral("plain")).format;
    // \plain clears the colour, size and bold set earlier, giving a default-built format.
    EXPECT_EQ(plain, RtfCharFormat());
}

TEST(RtfReader, SkipsDestinationsItDoesNotShow)
{
    // Destinations that are not shown include the generator, info, stylesheet, picture and any \*
    // group, nested groups inside them too, and the field instruction. The field result is shown.
    const QString rtf = QStringLiteral(
        "{\\rtf1{\\*\\generator Riched20 10.0;}{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}"
        "{\\pict\\pngblip 89504e470d0a}{\\*\\unknownthing zzz{\\b inner}}keep "
        "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}}\\bin3 {}}tail}");
    // \bin3 takes the next three characters, "{}}", as data after its space delimiter, so those
    // braces never open or close groups and "tail" follows directly.
    EXPECT_EQ(textOf(rtf), QStringLiteral("keep showntail"));
}

TEST(RtfReader, EscapesAndBreaks)
{
    // \line and \par both become LF, \tab a tab and \~ a no-break space. Escaped backslashes and
    // braces become the characters themselves.
    EXPECT_EQ(textOf(QStringLiteral("{\\rtf1 a\\\\b\\{c\\}d\\tab e\\line f\\par\r\ng\\~h}")),
              QStringLiteral("a\\b{c}d\te\nf\ng\u00A0h"));
    // Line ends in the file are not text; a backslash before one is a paragraph.
    EXPECT_EQ(textOf(QStringLiteral("{\\rtf1 one\r\ntwo\\\r\nthree}")), QStringLiteral("onetwo\nthree"));
}

TEST(RtfReader, DeepNestingIsReadInPartWithoutCrashing)
{
    // Far deeper than the reader will follow; the test only needs it to stop without crashing.
    const int depth = 100000;
    const QString deep = QStringLiteral("{\\rtf1 start") + QString(depth, u'{') + QStringLiteral("x") +
                         QString(depth, u'}') + QStringLiteral("}");
    const auto result = rtf::read(deep);
    EXPECT_FALSE(result.complete);
    EXPECT_TRUE(result.document.plainText().startsWith(QStringLiteral("start")));
    // Reading stops somewhere inside the nesting, so at most one character past "start" is kept.
    EXPECT_LE(result.document.plainText().size(), 6);
}

TEST(RtfReader, TruncatedDataKeepsWhatWasRead)
{
    struct Case {
        const char* rtf;
        const char* text;
    };
    // Each case stops mid-document: inside a group, inside a hex escape, after a lone backslash,
    // on a \bin longer than the data, on a fallback count running past the end, and inside the
    // colour table. Every case keeps the text read before the break.
    const Case cases[] = {
        {"{\\rtf1 hello {\\b world", "hello world"},
        {"{\\rtf1 ab\\'c", "ab"},
        {"{\\rtf1 ab\\", "ab"},
        {"{\\rtf1 a\\bin999999999 xyz}", "a"},
        {"{\\rtf1 a\\uc999999\\u20320 bcdef", "a你"},
        {"{\\rtf1{\\colortbl;\\red1", ""},
    };
    for (const Case& c : cases) {
        const auto result = rtf::read(QString::fromUtf8(c.rtf));
        EXPECT_FALSE(result.complete) << c.rtf;
        EXPECT_EQ(result.document.plainText(), QString::fromUtf8(c.text)) << c.rtf;
    }
}

TEST(RtfReader, TextAfterTheDocumentIsIgnored)
{
    // Reading ends where the outer group closes, and that still counts as complete.
    const auto result = rtf::read(QStringLiteral("{\\rtf1 in}out"));
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.document.plainText(), QStringLiteral("in"));
}

}  // namespace
