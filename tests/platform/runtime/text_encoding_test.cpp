// The text files' encoding: which bytes read as UTF-8 and which as GBK, on the shipped
// texts and on files other producers write, and the writer that loses no character.
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_encoding.h"

#include <QDirIterator>
#include <gtest/gtest.h>
#include <iconv.h>

namespace {

// The text in GB2312 as glibc's converter writes it: another producer than our codec.
QByteArray gb2312(const QString& text)
{
    // A character's GB2312 form is never longer than its UTF-8 form, so twice the UTF-8 size
    // leaves room.
    QByteArray utf8 = text.toUtf8();
    QByteArray out(utf8.size() * 2, '\0');
    iconv_t cd = iconv_open("GB2312", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    char* in = utf8.data();
    size_t inLeft = utf8.size();
    char* o = out.data();
    size_t outLeft = out.size();
    // One call converts the whole text, and a failure, such as a character GB2312 lacks, fails the
    // test.
    EXPECT_NE(iconv(cd, &in, &inLeft, &o, &outLeft), static_cast<size_t>(-1));
    iconv_close(cd);
    // outLeft is the unused tail of the buffer, cut off so that only the written bytes remain.
    out.truncate(out.size() - static_cast<qsizetype>(outLeft));
    return out;
}

QString longChineseText()
{
    QString text;
    // 400 numbered paragraphs make the text large enough for the size assertion below, more than
    // 20000 bytes.
    for (int i = 1; i <= 400; ++i)
        text += QStringLiteral("第%1段：今天我们学习英语课文，先听录音，再跟着朗读每一个句子。\r\n").arg(i);
    return text;
}

QByteArray utf8(const char* s) { return QByteArray(s); }

TEST(TextEncoding, WhichBytesReadAsUtf8)
{
    const QByteArray chineseUtf8 = QStringLiteral("<同步点===0>欢迎学习第一课").toUtf8();
    const QByteArray gbkBothWays = gbk::encode(QStringLiteral("学习"));
    // These bytes also form valid two-byte UTF-8, and the case below expects the decoder to read
    // them as GBK anyway.
    ASSERT_EQ(gbkBothWays, QByteArray("\xD1\xA7\xCF\xB0"));
    // 小璇的书: D0 A1 and E8 AF B5 are valid UTF-8, C4 CA is not.
    const QByteArray gbkWithAThreeByteSequence = gbk::encode(QStringLiteral("小璇的书"));
    ASSERT_TRUE(gbkWithAThreeByteSequence.contains("\xE8\xAF\xB5"));
    // Dropping the last byte leaves a truncated UTF-8 character, and such bytes are expected to
    // decode through decodeExtended.
    const QByteArray cutOff = chineseUtf8.left(chineseUtf8.size() - 1);
    const QByteArray longGb2312 = gb2312(longChineseText());
    ASSERT_GT(longGb2312.size(), 20000);
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"UTF-8 behind a byte order mark", utf8("\xEF\xBB\xBF") + chineseUtf8, QStringLiteral("<同步点===0>欢迎学习第一课")},
        {"UTF-8 without a mark", chineseUtf8, QStringLiteral("<同步点===0>欢迎学习第一课")},
        {"UTF-8 with only a four-byte sequence", utf8("ok \xF0\x9F\x98\x80"), QStringLiteral("ok 😀")},
        {"a byte order mark before Latin text", utf8("\xEF\xBB\xBF\xC3\x89") + "diteur", QStringLiteral("Éditeur")},
        {"ASCII only", utf8("Lesson 1\r\nHello.\r\n"), QStringLiteral("Lesson 1\r\nHello.\r\n")},
        {"GBK 学习, valid two-byte UTF-8 by chance", gbkBothWays, QStringLiteral("学习")},
        {"UTF-8 with two-byte sequences only, a GBK text as well", utf8("\xC3\x89"), QStringLiteral("脡")},
        {"GBK holding a valid three-byte UTF-8 sequence", gbkWithAThreeByteSequence, QStringLiteral("小璇的书")},
        {"UTF-8 cut off in its last character", cutOff, gbk::decodeExtended(cutOff)},
        {"a long GB2312 text of another producer", longGb2312, longChineseText()},
        {"GB18030 codes of characters GBK lacks", utf8("\x81\x30\x87\x37\x83\x36\x84\x33 \x94\x39\xFC\x36"),
         QStringLiteral("É한 😀")},
        {"an empty file", QByteArray(), QString()},
    };
    // A byte order mark means UTF-8. Without one, the Chinese UTF-8 and the text with a four-byte
    // sequence still read as UTF-8. Bytes that are two-byte UTF-8 only, GBK holding a three-byte
    // UTF-8 sequence, cut-off UTF-8, the long GB2312 text and GB18030 four-byte codes read as GBK
    // or its extension.
    for (const Case& c : cases)
        EXPECT_EQ(textfile::decode(c.bytes), c.text) << c.what;
}

// The text files shipped in the program folder read as they always read: GBK, and the
// help texts behind a byte order mark UTF-8.
TEST(TextEncoding, ShippedTextsReadAsBefore)
{
    // Every .txt, .TXT and .rtf file under the shipped content folder counts, at any depth.
    const QString content = qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content");
    QDirIterator it(content, {QStringLiteral("*.txt"), QStringLiteral("*.TXT"), QStringLiteral("*.rtf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The expected text follows the plain rule: UTF-8 after a byte order mark, GBK otherwise.
        // textfile::decode must agree with it on each shipped file.
        const QString before = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : gbk::decode(bytes);
        EXPECT_EQ(textfile::decode(bytes), before) << it.filePath().toStdString();
        ++files;
    }
    // Requiring at least 15 files keeps a wrong or empty folder from passing with nothing checked.
    EXPECT_GE(files, 15);
}

TEST(TextEncoding, WritesGbkAndGb18030CodesForTheRest)
{
    struct Case {
        const char* what;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"GBK only", QStringLiteral("\"甲队\"\r\n\"/opt/甲/run\"€\uF8F5"), gbk::encode(QStringLiteral("\"甲队\"\r\n\"/opt/甲/run\"€\uF8F5"))},
        {"Latin letters with accents", QStringLiteral("Éditeur françois é"), utf8("\x81\x30\x87\x37" "diteur fran\x81\x30\x8A\x34ois \xA8\xA6")},
        {"Korean", QStringLiteral("한"), utf8("\x83\x36\x84\x33")},
        {"an emoji", QStringLiteral("😀"), utf8("\x94\x39\xFC\x36")},
        {"the first characters after GBK and the basic plane", QStringLiteral("\u0080\U00010000"), utf8("\x81\x30\x81\x30\x90\x30\x81\x30")},
        {"the replacement of an unreadable byte", QStringLiteral("\uFFFD"), utf8("\x84\x31\xA4\x37")},
        {"a description character GB18030 codes in two bytes", QStringLiteral("⿰"), utf8("\xA9\x8A")},
        {"a path with a blank", QStringLiteral("/home/françois/my tools/outil"), utf8("/home/fran\x81\x30\x8A\x34ois/my tools/outil")},
        {"a lone surrogate half", QString(QChar(0xD83D)), utf8("?")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textfile::encode(c.text), c.bytes) << c.what;
        // A lone surrogate half has no code and is written as '?', which cannot read back as the
        // half, so that case skips the read-back.
        if (c.bytes != "?") {
            EXPECT_EQ(textfile::decode(c.bytes), c.text) << c.what;
        }
    }
}

// Whatever the basic plane holds comes back, but for a few private-use characters whose
// codes GB18030 gave to other characters.
TEST(TextEncoding, EveryCharacterOfTheBasicPlaneComesBack)
{
    std::vector<char32_t> lost;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        // Surrogate halves are skipped, since alone they encode as '?'.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString text(QChar(static_cast<char16_t>(c)));
        // Each character is encoded alone and read back through decodeExtended, and each one that
        // comes back different is collected.
        if (gbk::decodeExtended(textfile::encode(text)) != text)
            lost.push_back(c);
    }
    // At most 24 characters may be lost, and any loss outside E000 to F8FF fails.
    EXPECT_LE(lost.size(), 24u);
    for (const char32_t c : lost)
        EXPECT_TRUE(c >= 0xE000 && c <= 0xF8FF) << std::hex << c;
}

}  // namespace
