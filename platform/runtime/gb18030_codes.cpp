/*
 * Maps characters that GBK lacks to GB18030 codes and back. Supplementary planes are done by
 * arithmetic; the basic plane uses tables built once from glibc's iconv on first use. Four-byte
 * codes are handled as one running number, turned into bytes and back by a pair of inverse
 * functions. Two-byte codes come only from pairs GBK leaves empty, so the GBK codec keeps first
 * say.
 */
#include "platform/runtime/gb18030_codes.h"

#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/iconv_char.h"

#include <array>
#include <iconv.h>
#include <memory>

namespace gb18030 {
namespace {

constexpr int kLeadFirst = 0x81;
constexpr int kLeadLast = 0xFE;
constexpr int kTrailFirst = 0x40;
constexpr int kTrailCount = 0xFE - 0x40 + 1;
constexpr int kLeadCount = kLeadLast - kLeadFirst + 1;
// Four-byte sequences 81 30 81 30 .. 84 31 A4 39 hold the rest of the basic plane, in an
// order GB18030 sets by table; from 90 30 81 30 on they count the supplementary planes.
constexpr int kBmpFourCount = 39420;
constexpr int kSupplementaryStart = 189000;  // the number of 90 30 81 30
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr quint16 kNone = 0xFFFF;

bool isDigit(unsigned char b) { return b >= '0' && b <= '9'; }
bool isLead(unsigned char b) { return b >= kLeadFirst && b <= kLeadLast; }

// The number of a four-byte sequence counted from 81 30 81 30.
int fourByteNumber(const unsigned char* p)
{
    // The bytes are digits in a mixed radix of 10, 126, 10 from the right. So 81 30 81 31 is 1, 81
    // 30 82 30 is 10, 81 31 81 30 is 1260, and 82 30 81 30 is 12600.
    return (((p[0] - kLeadFirst) * 10 + (p[1] - '0')) * 126 + (p[2] - kLeadFirst)) * 10 + (p[3] - '0');
}

void writeFourByteNumber(int number, unsigned char out[4])
{
    // Undoes fourByteNumber. For example 1260 gives '0', then 126 gives 0x81 with 1 left, so the
    // bytes are 81 31 81 30. The number is not range-checked here.
    out[3] = static_cast<unsigned char>('0' + number % 10);
    number /= 10;
    out[2] = static_cast<unsigned char>(kLeadFirst + number % 126);
    number /= 126;
    out[1] = static_cast<unsigned char>('0' + number % 10);
    out[0] = static_cast<unsigned char>(kLeadFirst + number / 10);
}

// fourChars and pairChars decode; fourNumbers and pairCodes encode and are indexed by UTF-16 unit.
struct Tables {
    std::array<char16_t, kBmpFourCount> fourChars{};  // 0 = none
    std::array<quint16, 0x10000> fourNumbers{};       // kNone = none
    std::array<char16_t, kLeadCount * kTrailCount> pairChars{};
    std::array<quint16, 0x10000> pairCodes{};  // 0 = none
};

// The GB18030 bytes of one basic-plane character; their number, 0 when there are none.
size_t encodeOne(iconv_t cd, char16_t c, unsigned char out[4])
{
    char16_t in = c;
    char* inPtr = reinterpret_cast<char*>(&in);
    size_t inLeft = sizeof in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = 4;
    // Resets the converter's shift state so that a failure on an earlier character does not carry
    // into this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
        return 0;
    return 4 - outLeft;
}

// The ASCII test comes first because charClass also reports '?' itself as 63.
bool inGbk(char16_t c) { return c < 0x80 || gbk::charClass(QChar(c)) != '?'; }

bool isGbkPair(unsigned char lead, unsigned char trail)
{
    const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    const QString decoded = gbk::decode(QByteArray(pair, 2));
    // A single character that is not the replacement shows that GBK already owns the pair; such
    // pairs stay out of pairChars.
    return decoded.size() == 1 && decoded[0] != QChar(0xFFFD);
}

// Built from glibc's GB18030 the first time a character outside GBK is met, so that a
// program that never meets one does not pay for it.
std::unique_ptr<Tables> buildTables()
{
    auto t = std::make_unique<Tables>();
    t->fourNumbers.fill(kNone);
    iconv_t toUnicode = iconv_open("UTF-16LE", "GB18030");
    if (toUnicode != reinterpret_cast<iconv_t>(-1)) {
        for (int number = 0; number < kBmpFourCount; ++number) {
            unsigned char bytes[4];
            writeFourByteNumber(number, bytes);
            const char16_t c = convertToOneChar(toUnicode, bytes, 4);
            t->fourChars[number] = c;
            // Only characters GBK cannot hold get an encoding entry. When several numbers decode
            // to the same character, the lowest number wins.
            if (c != 0 && !inGbk(c) && t->fourNumbers[c] == kNone)
                t->fourNumbers[c] = static_cast<quint16>(number);
        }
        iconv_close(toUnicode);
    }
    // The characters GB18030 codes in two bytes where GBK has no character.
    iconv_t fromUnicode = iconv_open("GB18030", "UTF-16LE");
    if (fromUnicode != reinterpret_cast<iconv_t>(-1)) {
        for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
            const auto c16 = static_cast<char16_t>(c);
            // Skips surrogates, GBK characters and characters already given a four-byte code, so
            // the pair tables hold only characters with no other code.
            if ((c >= 0xD800 && c <= 0xDFFF) || inGbk(c16) || t->fourNumbers[c] != kNone)
                continue;
            unsigned char bytes[4];
            // Keeps only a two-byte result whose lead is 0x81..0xFE and whose trail is at least
            // 0x40, and which has no GBK meaning.
            if (encodeOne(fromUnicode, c16, bytes) != 2 || !isLead(bytes[0]) || bytes[1] < kTrailFirst ||
                isGbkPair(bytes[0], bytes[1]))
                continue;
            t->pairChars[(bytes[0] - kLeadFirst) * kTrailCount + (bytes[1] - kTrailFirst)] = c16;
            t->pairCodes[c] = static_cast<quint16>((bytes[0] << 8) | bytes[1]);
        }
        iconv_close(fromUnicode);
    }
    return t;
}

const Tables& tables()
{
    // A function-local static is built once, even when first reached from several threads. If
    // iconv cannot be opened, the tables stay empty and only supplementary characters get codes.
    static const std::unique_ptr<Tables> t = buildTables();
    return *t;
}

}  // namespace

int encode(char32_t c, unsigned char out[4])
{
    if (c > 0xFFFF) {
        if (c > kLastCodePoint)
            return 0;
        // U+10000 gives number 189000, the bytes 90 30 81 30; each later code point adds one.
        writeFourByteNumber(kSupplementaryStart + static_cast<int>(c - 0x10000), out);
        return 4;
    }
    const Tables& t = tables();
    if (const quint16 number = t.fourNumbers[c]; number != kNone) {
        writeFourByteNumber(number, out);
        return 4;
    }
    if (const quint16 code = t.pairCodes[c]) {
        out[0] = static_cast<unsigned char>(code >> 8);
        out[1] = static_cast<unsigned char>(code & 0xFF);
        return 2;
    }
    return 0;
}

Decoded decodeAt(const unsigned char* p, qsizetype left)
{
    if (left < 2 || !isLead(p[0]))
        return {};
    if (left >= 4 && isDigit(p[1]) && isLead(p[2]) && isDigit(p[3])) {
        const int number = fourByteNumber(p);
        if (number < kBmpFourCount) {
            const char16_t c = tables().fourChars[number];
            return c != 0 ? Decoded{4, c} : Decoded{};
        }
        if (number >= kSupplementaryStart && number - kSupplementaryStart <= int(kLastCodePoint - 0x10000))
            return {4, char32_t(0x10000 + (number - kSupplementaryStart))};
        return {};
    }
    // A trail outside 0x40..0xFE gives no code. This includes a digit that does not start the full
    // four-byte form.
    const int trail = p[1] - kTrailFirst;
    if (trail < 0 || trail >= kTrailCount)
        return {};
    const char16_t c = tables().pairChars[(p[0] - kLeadFirst) * kTrailCount + trail];
    return c != 0 ? Decoded{2, c} : Decoded{};
}

}  // namespace gb18030
