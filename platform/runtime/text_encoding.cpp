#include "platform/runtime/text_encoding.h"

#include "platform/runtime/gbk_codec.h"

#include <cstring>

namespace textfile {
namespace {

struct Utf8Scan {
    bool valid = true;
    bool longSequence = false;  // a three- or four-byte sequence was seen
};

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Checks the bytes as UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF),
// stopping at the first fault: a GBK text fails on its first Chinese character.
Utf8Scan scanUtf8(const unsigned char* p, qsizetype size)
{
    Utf8Scan scan;
    qsizetype i = 0;
    while (i < size) {
        // Runs of ASCII eight bytes at a time.
        if (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, p + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80;  // the range of the second byte
        unsigned char high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            scan.valid = false;
            return scan;
        }
        for (int k = 1; k < length; ++k) {
            const unsigned char c = i + k < size ? p[i + k] : 0;
            if (k == 1 ? (c < low || c > high) : !isContinuation(c)) {
                scan.valid = false;
                return scan;
            }
        }
        scan.longSequence = scan.longSequence || length >= 3;
        i += length;
    }
    return scan;
}

}  // namespace

bool isUtf8(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return true;
    const Utf8Scan scan = scanUtf8(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    return scan.valid && scan.longSequence;
}

QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return isUtf8(bytes) ? QString::fromUtf8(bytes) : gbk::decodeExtended(bytes);
}

QByteArray encode(const QString& text) { return gbk::encodeExtended(text); }

}  // namespace textfile
