#include "platform/runtime/text_encoding.h"

#include "platform/runtime/gbk_codec.h"

#include <array>
#include <cstring>

namespace textfile {
namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

struct Utf8Scan {
    bool valid = true;
    bool longSequence = false;  // a three- or four-byte sequence was seen
};

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// What a lead byte allows: the length of its sequence (0: not a lead byte) and the range
// of the byte after it, which rules out overlong forms, surrogates and code points past
// U+10FFFF.
struct Lead {
    unsigned char length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

constexpr std::array<Lead, 256> leadTable()
{
    std::array<Lead, 256> t{};
    for (int b = 0xC2; b <= 0xDF; ++b)
        t[b].length = 2;
    for (int b = 0xE0; b <= 0xEF; ++b)
        t[b].length = 3;
    for (int b = 0xF0; b <= 0xF4; ++b)
        t[b].length = 4;
    t[0xE0].low = 0xA0;
    t[0xED].high = 0x9F;
    t[0xF0].low = 0x90;
    t[0xF4].high = 0x8F;
    return t;
}

constexpr std::array<Lead, 256> kLeads = leadTable();

// Checks the bytes as UTF-8, stopping at the first fault: a GBK text fails on its first
// Chinese character.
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
        const Lead& lead = kLeads[b];
        if (lead.length == 0 || i + lead.length > size || p[i + 1] < lead.low || p[i + 1] > lead.high ||
            (lead.length >= 3 && !isContinuation(p[i + 2])) || (lead.length == 4 && !isContinuation(p[i + 3]))) {
            scan.valid = false;
            return scan;
        }
        scan.longSequence = scan.longSequence || lead.length >= 3;
        i += lead.length;
    }
    return scan;
}

}  // namespace

bool isUtf8(const QByteArray& bytes)
{
    if (bytes.startsWith(kByteOrderMark))
        return true;
    const Utf8Scan scan = scanUtf8(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    return scan.valid && scan.longSequence;
}

QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith(kByteOrderMark))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return isUtf8(bytes) ? QString::fromUtf8(bytes) : gbk::decodeExtended(bytes);
}

TextForm formOf(const QByteArray& bytes)
{
    if (bytes.startsWith(kByteOrderMark))
        return TextForm::Utf8WithMark;
    return isUtf8(bytes) ? TextForm::Utf8 : TextForm::Gbk;
}

QByteArray encode(const QString& text) { return gbk::encodeExtended(text); }

QByteArray encode(const QString& text, TextForm form)
{
    switch (form) {
    case TextForm::Gbk: break;
    case TextForm::Utf8: return text.toUtf8();
    case TextForm::Utf8WithMark: return QByteArray(kByteOrderMark) + text.toUtf8();
    }
    return encode(text);
}

}  // namespace textfile
