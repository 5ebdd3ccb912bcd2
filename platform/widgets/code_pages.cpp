/*
 * Maps RTF charset numbers to Windows code pages and decodes bytes by code page. fromCharset only
 * picks the number that decode takes later. decode tries the suite's GBK codec, then a Qt
 * converter named for the code page, and ends with a 1252 table of its own, so a code page it
 * cannot name still yields text.
 */
#include "platform/widgets/code_pages.h"

#include "platform/runtime/gbk_codec.h"

#include <QStringDecoder>

namespace codepage {
namespace {

// 0x80..0x9F of code page 1252; the five unassigned bytes keep their own value.
constexpr char16_t kWestern80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// One character per byte: bytes 0x80..0x9F go through the table, every other byte keeps its
// Latin-1 value, so 0x41 stays 'A'.
QString decodeWestern(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        text += (b >= 0x80 && b < 0xA0) ? QChar(kWestern80[b - 0x80]) : QChar(b);
    }
    return text;
}

// A code page missing from this switch gives null, and decode then uses the 1252 table.
const char* converterName(int codePage)
{
    switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    default: return nullptr;
    }
}

}  // namespace

int fromCharset(int charset, int fallback)
{
    switch (charset) {
    case 0: return kWestern;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return kGbk;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return fallback;
    }
}

QString decode(const QByteArray& bytes, int codePage)
{
    if (codePage == kGbk)
        return gbk::decode(bytes);
    if (const char* name = converterName(codePage)) {
        QStringDecoder decoder(name);
        // A name that Qt's build has no converter for gives an invalid decoder, which also falls
        // through to the table.
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return decodeWestern(bytes);
}

}  // namespace codepage
