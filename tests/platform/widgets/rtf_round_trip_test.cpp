/*
 * Checks rtf::write on its own and together with rtf::read. Documents are built run by run with
 * the format helper, written, read back and compared run for run. Colours are compared by name,
 * and the texts include Chinese, line breaks, characters outside GBK, RTF's special characters and
 * a control character. Separate tests check that the writer's output is ASCII with a GBK code page
 * and that an empty document survives.
 */
#include "platform/widgets/rtf_reader.h"
#include "platform/widgets/rtf_writer.h"

#include <gtest/gtest.h>

namespace {

// Builds a character format from the given values, with bold, underline and strike off unless
// asked for.
RtfCharFormat format(QColor color, int halfPoints, bool bold = false, bool underline = false, bool strike = false)
{
    RtfCharFormat f;
    f.color = color;
    f.halfPoints = halfPoints;
    f.bold = bold;
    f.underline = underline;
    f.strike = strike;
    return f;
}

void expectSameRuns(const RtfDocument& expected, const RtfDocument& actual, const std::string& name)
{
    // The run counts must match, so reading back must neither merge nor split the written runs.
    ASSERT_EQ(actual.runs().size(), expected.runs().size()) << name;
    for (int i = 0; i < expected.runs().size(); ++i) {
        const RtfRun& e = expected.runs().at(i);
        const RtfRun& a = actual.runs().at(i);
        EXPECT_EQ(a.text, e.text) << name << " run " << i;
        // Comparing names compares only red, green and blue as #rrggbb text.
        EXPECT_EQ(a.format.color.name(), e.format.color.name()) << name << " run " << i;
        EXPECT_EQ(a.format.halfPoints, e.format.halfPoints) << name << " run " << i;
        EXPECT_EQ(a.format.bold, e.format.bold) << name << " run " << i;
        EXPECT_EQ(a.format.underline, e.format.underline) << name << " run " << i;
        EXPECT_EQ(a.format.strike, e.format.strike) << name << " run " << i;
    }
}

TEST(RtfRoundTrip, WriteThenReadGivesTheSameRuns)
{
    struct Case {
        std::string name;
        RtfDocument doc;
    };
    std::vector<Case> cases;

    RtfDocument english;
    english.append(QStringLiteral("Plain text, "), format(Qt::black, 24));
    english.append(QStringLiteral("red 10 pt"), format(QColor(255, 0, 0), 20));
    english.append(QStringLiteral(" bold"), format(QColor(255, 0, 0), 20, true));
    // 21 half points is an odd size, so it cannot be rounded to whole points and must survive
    // exactly.
    english.append(QStringLiteral(" underlined"), format(QColor(0, 128, 0), 21, false, true));
    english.append(QStringLiteral(" struck"), format(QColor(128, 0, 0), 28, false, false, true));
    english.append(QStringLiteral(" all three\tand a tab"), format(QColor(0, 0, 255), 24, true, true, true));
    cases.push_back({"english", english});

    RtfDocument chinese;
    chinese.append(QStringLiteral("这是一本书。"), format(Qt::black, 28));
    chinese.append(QStringLiteral("[news:/p/01:05.3]"), format(QColor(0, 0, 255), 20));
    chinese.append(QStringLiteral("“引号”和全角，标点！"), format(Qt::black, 28, true));
    cases.push_back({"chinese", chinese});

    RtfDocument lines;
    // Breaks at the start and end of a run, and two in a row, must keep their places within their
    // runs.
    lines.append(QStringLiteral("\nfirst line\n\nthird line\n"), format(Qt::black, 24));
    lines.append(QStringLiteral("blue line\nend"), format(QColor(0, 0, 255), 24));
    cases.push_back({"line breaks", lines});

    RtfDocument outside;
    outside.append(QString::fromUtf8("emoji 😀, Korean 한국어, Arabic عربي, ß, € and é"), format(Qt::black, 24));
    // Backslashes and braces must be escaped on writing, or they would be read as control words
    // and groups.
    outside.append(QStringLiteral("\\braces{}\\"), format(Qt::black, 24, false, true));
    outside.append(QStringLiteral("control\x01char"), format(Qt::black, 24));
    cases.push_back({"outside GBK", outside});

    for (const Case& c : cases) {
        const QString written = rtf::write(c.doc);
        const auto read = rtf::read(written);
        EXPECT_TRUE(read.complete) << c.name;
        expectSameRuns(c.doc, read.document, c.name);
    }
}

TEST(RtfWriter, WritesPlainAsciiInTheGbkCodePage)
{
    RtfDocument doc;
    doc.append(QString::fromUtf8("a你\n😀"), format(QColor(0, 0, 255), 20, true));
    const QString rtf = rtf::write(doc);
    // Every written character must be below 0x80, so characters outside ASCII must be written as
    // escapes.
    for (const QChar c : rtf)
        ASSERT_LT(c.unicode(), 0x80) << rtf.toStdString();
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg936")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\fcharset134")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\red0\\green0\\blue255;")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\'c4\\'e3")));            // 你 as a GBK pair
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\u-10179?\\u-8704?")));    // 😀 outside GBK
    // The one LF in the text becomes exactly one \par followed by CR LF.
    EXPECT_EQ(rtf.count(QStringLiteral("\\par\r\n")), 1);
    EXPECT_TRUE(rtf.endsWith(u'}'));
}

TEST(RtfWriter, EmptyDocumentReadsBackEmpty)
{
    // Writing an empty document must still produce RTF that reads back complete and with no runs.
    const auto read = rtf::read(rtf::write(RtfDocument()));
    EXPECT_TRUE(read.complete);
    EXPECT_TRUE(read.document.isEmpty());
}

}  // namespace
