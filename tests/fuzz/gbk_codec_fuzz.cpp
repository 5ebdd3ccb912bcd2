// Decoding never stops on bad bytes. In GBK alone, what decodes encodes back to the same
// text but for the bytes that were not GBK (they come back as "?"). In the text files'
// encoding, whatever a file reads as, UTF-8 or GBK, is written so that it comes back
// whole (but for the few private-use characters GB18030 has no code for), and a text of
// GBK characters is written in the bytes GBK alone gives it.
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_encoding.h"
#include "tests/fuzz/fuzz_input.h"

#include <algorithm>

namespace {

bool hasPrivateUse(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString text = gbk::decode(bytes);
    QString expected = text;
    expected.replace(QChar(0xFFFD), u'?');
    FUZZ_REQUIRE(gbk::decode(gbk::encode(text)) == expected);
    for (const QChar c : text)
        (void)gbk::charClass(c);
    if (!text.contains(QChar(0xFFFD)))
        FUZZ_REQUIRE(textfile::encode(text) == gbk::encode(text));

    // UTF-8 is what comes back byte for byte through Qt's own decoder; the rule takes it
    // when it holds a three- or four-byte sequence.
    if (!bytes.startsWith("\xEF\xBB\xBF")) {
        const bool utf8 = QString::fromUtf8(bytes).toUtf8() == bytes;
        const bool longSequence = std::any_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) >= 0xE0; });
        FUZZ_REQUIRE(textfile::isUtf8(bytes) == (utf8 && longSequence));
    }

    for (const QString& read : {gbk::decodeExtended(bytes), textfile::decode(bytes)}) {
        if (!hasPrivateUse(read))
            FUZZ_REQUIRE(gbk::decodeExtended(textfile::encode(read)) == read);
    }
    return 0;
}
