/*
 * Checks the GBK codec from several sides. Encode and decode must round-trip English, Chinese and
 * an empty string, and each invalid byte becomes one U+FFFD without stopping decoding. The bytes
 * 0x80 and 0xFF map as in code page 936, and unencodable characters become '?'. charClass gives
 * each character a numeric code, which fromCharClass turns back into the character.
 */
#include "platform/runtime/gbk_codec.h"

#include <gtest/gtest.h>

namespace {

TEST(GbkCodec, RoundTripsEnglishAndChinese)
{
    // The empty QString is among the texts, so nothing must encode and decode back to nothing.
    for (const QString& text : {QStringLiteral("Hello, world."), QStringLiteral("啊阿，我爱读英语！"),
                                QStringLiteral("Unit 1 第一课\r\n“引号”与『括号』"), QString()}) {
        EXPECT_EQ(gbk::decode(gbk::encode(text)), text) << text.toStdString();
    }
    EXPECT_EQ(gbk::encode(QStringLiteral("啊")), QByteArray("\xB0\xA1"));
}

TEST(GbkCodec, InvalidBytesAreReplacedOneForOneAndDecodingGoesOn)
{
    struct Case {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {QByteArray("A\x81 B", 4), QStringLiteral("A\uFFFD B")},       // lead byte before a blank
        {QByteArray("\xB0\xA1\xFE", 3), QStringLiteral("啊\uFFFD")},    // lead byte at the end
        {QByteArray("\x81\x30x", 3), QStringLiteral("\uFFFD0x")},        // trail byte out of range
        {QByteArray("a\0b", 3), QString::fromUtf16(u"a\0b", 3)},          // NUL kept
    };
    // Each bad byte turns into exactly one U+FFFD, so later text keeps its place. The third case
    // shows that a rejected trail byte is read again as a character of its own.
    for (const Case& c : cases)
        EXPECT_EQ(gbk::decode(c.bytes), c.text) << c.bytes.toHex().toStdString();
}

TEST(GbkCodec, SingleBytesFollowCodePage936)
{
    // 0x80 and 0xFF are single bytes here, not lead bytes: 0x80 maps to the euro sign and 0xFF to
    // kEndMark, in both directions.
    EXPECT_EQ(gbk::decode(QByteArray("\x80")), QString(QChar(0x20AC)));
    EXPECT_EQ(gbk::decode(QByteArray("\xFF")), QString(QChar(gbk::kEndMark)));
    EXPECT_EQ(gbk::encode(QString(QChar(0x20AC))), QByteArray("\x80"));
    EXPECT_EQ(gbk::encode(QString(QChar(gbk::kEndMark))), QByteArray("\xFF"));
}

TEST(GbkCodec, CharactersOutsideGbkBecomeQuestionMarks)
{
    EXPECT_EQ(gbk::encode(QStringLiteral("a한b")), QByteArray("a?b"));
    // A character outside the basic plane gives one '?' for each of its two UTF-16 units.
    EXPECT_EQ(gbk::encode(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x??y"));  // a surrogate pair
}

TEST(GbkCodec, CharClassTable)
{
    struct Case {
        QChar c;
        int code;
    } cases[] = {
        {QChar(u'A'), 65},
        {QChar(u' '), 32},
        {QChar(0), 0},
        {QChar(u'啊'), static_cast<qint16>(0xB0A1)},
        {QChar(u'？'), static_cast<qint16>(0xA3BF)},
        {QChar(u'。'), static_cast<qint16>(0xA1A3)},
        {QChar(0x20AC), 128},
        {QChar(gbk::kEndMark), 255},
        {QChar(u'한'), 63},
        {QChar(0xD83D), 63},  // a lone surrogate half
    };
    // A double-byte character's code is its two GBK bytes read as a signed 16-bit number, so it is
    // negative, and isDoubleByte is exactly that sign. Single bytes give their own value, and
    // anything unencodable, including a lone surrogate, gives 63, the code of '?'.
    for (const Case& c : cases) {
        EXPECT_EQ(gbk::charClass(c.c), c.code) << std::hex << c.c.unicode();
        EXPECT_EQ(gbk::isDoubleByte(c.c), c.code < 0);
    }
}

TEST(GbkCodec, FromCharClassInvertsTheClass)
{
    // The round trip covers ASCII, Chinese, full-width punctuation, the euro sign and a
    // private-use character.
    for (const QChar c : QStringLiteral("Az啊阿，€\uF8F5"))
        EXPECT_EQ(gbk::fromCharClass(gbk::charClass(c)), c);
    EXPECT_EQ(gbk::fromCharClass(0x81), QChar(0xFFFD));  // a lead byte alone is no character
}

}  // namespace
