/*
 * Checks the runtime's conversions between numbers and text: rounding and range checks in cInt and
 * cLng, strict parsing of text by cDbl and cInt, the forgiving leading-number read of val, number
 * formatting by numberText, and the descriptions VbError gives for error numbers. Failures are
 * checked as error numbers through vbErrorOf and compared with kOverflow and kTypeMismatch.
 */
#include "platform/runtime/conversions.h"
#include "platform/runtime/vb_error.h"
#include "tests/support/vb_error_of.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and -2.5 gives -2.
TEST(Conversions, IntegerAndLongRoundHalfToEvenAndCheckRange)
{
    struct Case {
        double in;
        int out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {32767.4, 32767}, {-32768.0, -32768}};
    for (const Case& c : cases)
        EXPECT_EQ(vb::cInt(c.in), c.out) << c.in;
    // The range is checked after rounding, so 32767.4 fits, but 32767.5 rounds to the even 32768
    // and overflows, and -32768.6 rounds to -32769.
    EXPECT_EQ(vbErrorOf([] { vb::cInt(32767.5); }), vb::kOverflow);
    EXPECT_EQ(vbErrorOf([] { vb::cInt(-32768.6); }), vb::kOverflow);
    // 70000 is beyond an Integer but fits a Long, while 3e9 overflows a Long as well.
    EXPECT_EQ(vb::cLng(70000.0), 70000);
    EXPECT_EQ(vbErrorOf([] { vb::cLng(3e9); }), vb::kOverflow);
}

TEST(Conversions, TextToNumber)
{
    EXPECT_DOUBLE_EQ(vb::cDbl(QStringLiteral("  12.5 ")), 12.5);
    EXPECT_DOUBLE_EQ(vb::cDbl(QStringLiteral("&HFF")), 255);
    EXPECT_DOUBLE_EQ(vb::cDbl(QStringLiteral("&HFFFF")), -1);  // a 16-bit hex literal is signed
    EXPECT_EQ(vb::cInt(QStringLiteral("589")), 589);
    // Each of these either has no number or has text left after one, so cDbl refuses it, unlike
    // val below.
    for (const char* bad : {"", "abc", "12abc", "1.2.3"})
        EXPECT_EQ(vbErrorOf([bad] { vb::cDbl(QString::fromLatin1(bad)); }), vb::kTypeMismatch) << bad;
    // Text that parses but lies outside the Integer range raises kOverflow, not kTypeMismatch.
    EXPECT_EQ(vbErrorOf([] { vb::cInt(QStringLiteral("70000")); }), vb::kOverflow);
}

TEST(Conversions, ValReadsTheLeadingNumberAndNeverFails)
{
    struct Case {
        const char* in;
        double out;
    } cases[] = {{"  12abc", 12}, {"1 2 3", 123}, {"&H1F", 31}, {"-3.5e2x", -350}, {"abc", 0},
                 {".5", 0.5},     {"", 0},        {"2e", 2},    {"1d3", 1000},    {"+7", 7}};
    // Blanks inside the number are skipped, reading stops at the first character that cannot
    // continue it, "d" serves as an exponent letter like "e", an exponent with no digits is
    // dropped, and text with no leading number reads 0.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(vb::val(QString::fromLatin1(c.in)), c.out) << c.in;
}

TEST(Conversions, NumberText)
{
    EXPECT_EQ(vb::numberText(589), QStringLiteral("589"));
    EXPECT_EQ(vb::numberText(-0.25), QStringLiteral("-0.25"));
    // 0.7 must come out as written, not as the long expansion of the nearest double.
    EXPECT_EQ(vb::numberText(0.7), QStringLiteral("0.7"));
}

TEST(VbError, CarriesTheUsualDescription)
{
    EXPECT_EQ(vb::VbError(5).description(), QStringLiteral("无效的过程调用或参数"));
    EXPECT_EQ(vb::VbError(53).description(), QStringLiteral("文件未找到"));
    EXPECT_EQ(vb::VbError(6).description(), QStringLiteral("溢出"));
    // Any number outside the table gets the one fallback description, and a description passed in
    // wins over the table.
    EXPECT_EQ(vb::VbError(12345).description(), QStringLiteral("应用程序定义的错误或对象定义的错误"));
    EXPECT_EQ(vb::VbError(5, QStringLiteral("own")).description(), QStringLiteral("own"));
}

}  // namespace
