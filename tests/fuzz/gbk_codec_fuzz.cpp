// Decoding never stops on bad bytes, and what decodes encodes back to the same text, but
// for the bytes that were not GBK (they come back as "?").
#include "platform/runtime/gbk_codec.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = gbk::decode(fuzz::bytesOf(data, size));
    QString expected = text;
    expected.replace(QChar(0xFFFD), u'?');
    FUZZ_REQUIRE(gbk::decode(gbk::encode(text)) == expected);
    for (const QChar c : text)
        (void)gbk::charClass(c);
    return 0;
}
