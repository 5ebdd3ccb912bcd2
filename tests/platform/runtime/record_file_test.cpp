/*
 * Checks the comma-separated record format in three parts. RecordReader takes string, number and
 * whole-line fields from a text one at a time, and raises VB errors at the end of input or on bad
 * numbers. RecordWriter builds records from quoted strings and bare numbers. A last test writes
 * records to a GBK file through textfile and reads them back. Under the default quote rule, a
 * double quote inside a string is stored as the full-width quote U+FF02, so such a string reads
 * back changed.
 */
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/vb_error_of.h"

#include <gtest/gtest.h>

using records::QuoteRule;
using records::RecordReader;
using records::RecordWriter;

namespace {

TEST(RecordReader, ReadsStringFields)
{
    struct Case {
        QString text;
        QStringList fields;
    } cases[] = {
        {QStringLiteral("\"1\"\r\n"), {"1"}},
        {QStringLiteral("1\r\n"), {"1"}},
        {QStringLiteral("  \"a,b\"  ,c\r\n"), {"a,b", "c"}},
        {QStringLiteral("\"line1\r\nline2\",x\r\n"), {"line1\r\nline2", "x"}},  // a quoted field crosses a line end
        {QStringLiteral("\"ab\"cd,e"), {"ab", "e"}},                               // text after the quote is dropped
        {QStringLiteral("plain text  ,\t next\n"), {"plain text", "next"}},
        {QStringLiteral("\"英语\",\"中文\"\r\n\"二\"\r\n"), {"英语", "中文", "二"}},
        {QStringLiteral("\r\nafter"), {"", "after"}},                               // an empty line is an empty field
        {QStringLiteral("\"unclosed"), {"unclosed"}},
    };
    // Outside quotes, blanks and tabs around a field are trimmed, and a comma or a line end closes
    // the field. Inside quotes, commas and line ends are kept, and an unclosed quote runs to the
    // end. The reader must be at its end after the last field, so a line end that follows it is
    // consumed with it.
    for (const Case& c : cases) {
        RecordReader r(c.text);
        for (const QString& expected : c.fields)
            EXPECT_EQ(r.readString(), expected) << c.text.toStdString();
        EXPECT_TRUE(r.atEnd()) << c.text.toStdString();
    }
}

TEST(RecordReader, ReadsNumbersWithRangeChecks)
{
    struct Case {
        QString text;
        int value;
        int error;
    } cases[] = {
        {"589\r\n", 589, 0}, {" -12 ,", -12, 0}, {"&H10", 16, 0}, {"2.5", 2, 0}, {"3.5", 4, 0},
        {"\"7\"", 7, 0},     {",", 0, 0},         {"70000", 0, vb::kOverflow},    {"abc", 0, vb::kTypeMismatch},
        {"", 0, vb::kInputPastEnd},
    };
    // Numbers round half to even like cInt (2.5 gives 2, 3.5 gives 4). A quoted number is read,
    // and an empty field before a comma reads 0. Empty input raises kInputPastEnd. The value is
    // checked only where no error is expected.
    for (const Case& c : cases) {
        int value = -1;
        const int error = vbErrorOf([&] { value = RecordReader(c.text).readInteger(); });
        EXPECT_EQ(error, c.error) << c.text.toStdString();
        if (c.error == 0) {
            EXPECT_EQ(value, c.value) << c.text.toStdString();
        }
    }
    // 70000 overflows readInteger but fits readLong.
    EXPECT_EQ(RecordReader("70000").readLong(), 70000);
    EXPECT_DOUBLE_EQ(RecordReader("0.7").readDouble(), 0.7);
}

TEST(RecordReader, ReadLineAndEndOfInput)
{
    // readLine takes a whole line, commas included, without its line end. Once both lines are
    // read, any further read raises kInputPastEnd.
    RecordReader r(QStringLiteral("first, line\r\nsecond"));
    EXPECT_EQ(r.readLine(), QStringLiteral("first, line"));
    EXPECT_EQ(r.readLine(), QStringLiteral("second"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(vbErrorOf([&] { r.readString(); }), vb::kInputPastEnd);
}

TEST(RecordWriter, WritesQuotedStringsAndBareNumbers)
{
    RecordWriter w;
    w.writeString(QStringLiteral("http://x/a.rm[歌]"), QuoteRule::Address);
    w.writeNumber(589);
    w.endRecord();
    w.writeString(QStringLiteral("say \"hi\""));
    // QuoteRule::Address writes a double quote inside the string as %22, while the default rule
    // swaps it for the full-width quote.
    w.writeString(QStringLiteral("a?b=\"c\""), QuoteRule::Address);
    w.writeDouble(0.25);
    w.endRecord();
    // Fields are joined by commas and endRecord closes each record with CR LF. Strings are quoted
    // and numbers are bare, 0.25 included.
    EXPECT_EQ(w.text(), QStringLiteral("\"http://x/a.rm[歌]\",589\r\n\"say ＂hi＂\",\"a?b=%22c%22\",0.25\r\n"));
}

TEST(RecordFile, GbkFileRoundTripsCommasQuotesAndChinese)
{
    const QStringList values = {QStringLiteral("apple, pear"), QStringLiteral("他说：\"好\""),
                                QStringLiteral("  leading blanks kept in quotes"), QStringLiteral("中文，逗号"), QString()};
    RecordWriter w;
    for (const QString& v : values) {
        w.writeString(v);
        // The values are distinct, so indexOf gives each record its own number.
        w.writeNumber(values.indexOf(v));
        w.endRecord();
    }
    TempProgramFolder tmp;
    const QString path = tmp.path(QStringLiteral("字典/list.txt"));
    textfile::writeText(path, w.text());
    // The first 13 bytes are the quoted ASCII first field, which checks that the quotes and the
    // comma inside them reached the file as written.
    EXPECT_EQ(TempProgramFolder::readBytes(path).left(13), gbk::encode(QStringLiteral("\"apple, pear\"")));

    RecordReader r(textfile::readText(path));
    for (const QString& v : values) {
        QString expected = v;
        // The expected string gets the same full-width swap the writer made. Leading blanks and
        // commas inside quotes survive the round trip.
        expected.replace(u'"', QChar(0xFF02));
        EXPECT_EQ(r.readString(), expected);
        EXPECT_EQ(r.readInteger(), values.indexOf(v));
    }
    EXPECT_TRUE(r.atEnd());
}

}  // namespace
