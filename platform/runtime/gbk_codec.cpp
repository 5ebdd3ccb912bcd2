/*
 * Converts between GBK bytes and UTF-16 through one set of tables, built on first use from glibc's
 * GBK converter and patched at single bytes 0x80 and 0xFF. decode and encode stop at GBK, giving
 * U+FFFD or '?'. The Extended variants try gb18030 only after the GBK tables have no answer.
 * charClass and fromCharClass read the same tables to turn characters into code-page numbers and
 * back.
 */
#include "platform/runtime/gbk_codec.h"

#include "platform/runtime/gb18030_codes.h"
#include "platform/runtime/iconv_char.h"

#include <array>
#include <iconv.h>
#include <memory>

namespace gbk {
namespace {

constexpr int kLeadFirst = 0x81;
constexpr int kLeadCount = 0xFE - 0x81 + 1;
constexpr int kTrailFirst = 0x40;
constexpr int kTrailCount = 0xFE - 0x40 + 1;
constexpr char16_t kReplacement = 0xFFFD;

// Byte pairs to characters, and characters to codes (0 = none, except for U+0000).
struct Tables {
    // pairs is indexed by (lead - 0x81) * 191 + (trail - 0x40). codes is indexed by UTF-16 unit
    // and holds the byte value for singles, or lead << 8 | trail for pairs.
    std::array<char16_t, kLeadCount * kTrailCount> pairs{};
    std::array<quint16, 0x10000> codes{};
    std::array<char16_t, 0x100> singles{};
};

std::unique_ptr<Tables> buildTables()
{
    auto t = std::make_unique<Tables>();
    iconv_t cd = iconv_open("UTF-16LE", "GBK");
    if (cd != reinterpret_cast<iconv_t>(-1)) {
        for (int lead = 0; lead < kLeadCount; ++lead) {
            for (int trail = 0; trail < kTrailCount; ++trail) {
                const int trailByte = kTrailFirst + trail;
                // Trail 0x7F is never tried, so that slot stays empty; in decode such a pair gives
                // U+FFFD and then U+007F.
                if (trailByte == 0x7F)
                    continue;
                const unsigned char pair[2] = {static_cast<unsigned char>(kLeadFirst + lead),
                                               static_cast<unsigned char>(trailByte)};
                const char16_t c = convertToOneChar(cd, pair, 2);
                if (c == 0)
                    continue;
                t->pairs[lead * kTrailCount + trail] = c;
                // When several pairs decode to one character, the first in byte order keeps the
                // encoding.
                if (t->codes[c] == 0)
                    t->codes[c] = static_cast<quint16>(((kLeadFirst + lead) << 8) | trailByte);
            }
        }
        iconv_close(cd);
    }
    // Single bytes: ASCII, and the two places where code page 936 differs from glibc.
    for (int b = 0; b < 0x80; ++b) {
        t->singles[b] = static_cast<char16_t>(b);
        // ASCII overwrites any pair that decodes to an ASCII character. U+0000 gets code 0, which
        // is why code 0 alone does not mean none.
        t->codes[b] = static_cast<quint16>(b);
    }
    t->singles[0x80] = 0x20AC;
    t->codes[0x20AC] = 0x80;
    t->singles[0xFF] = kEndMark;
    t->codes[kEndMark] = 0xFF;
    return t;
}

const Tables& tables()
{
    static const std::unique_ptr<Tables> t = buildTables();
    return *t;
}

// The GBK character of the pair at src[i], 0 when there is none.
char16_t pairAt(const Tables& t, const unsigned char* src, qsizetype i, qsizetype size)
{
    // A lead on the last byte has no trail and gives 0.
    if (i + 1 >= size)
        return 0;
    const int trail = src[i + 1] - kTrailFirst;
    return trail >= 0 && trail < kTrailCount ? t.pairs[(src[i] - kLeadFirst) * kTrailCount + trail] : 0;
}

// Every other byte is 0x81..0xFE, which is a valid lead index for pairAt.
bool isSingle(unsigned char b) { return b < 0x80 || b == 0x80 || b == 0xFF; }

template <bool Extended>
QString decodeBytes(const QByteArray& bytes)
{
    const Tables& t = tables();
    QString out;
    // A character takes at least as many bytes as UTF-16 units.
    out.resize(bytes.size());
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    qsizetype n = 0;
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = src[i];
        if (isSingle(b)) {
            dst[n++] = t.singles[b];
            continue;
        }
        // When no pair matches, only the lead byte is consumed and the next byte is read afresh;
        // for example, a lead before 0x7F gives U+FFFD and then U+007F.
        if (const char16_t c = pairAt(t, src, i, size)) {
            dst[n++] = c;
            ++i;
            continue;
        }
        if constexpr (Extended) {
            const gb18030::Decoded d = gb18030::decodeAt(src + i, size - i);
            if (d.bytes != 0) {
                if (d.c > 0xFFFF) {
                    dst[n++] = QChar::highSurrogate(d.c);
                    dst[n++] = QChar::lowSurrogate(d.c);
                } else {
                    dst[n++] = static_cast<char16_t>(d.c);
                }
                i += d.bytes - 1;
                continue;
            }
        }
        dst[n++] = kReplacement;
    }
    out.truncate(n);
    return out;
}

void appendCode(QByteArray& out, quint16 code)
{
    if (code <= 0xFF) {
        out.append(static_cast<char>(code));
    } else {
        out.append(static_cast<char>(code >> 8));
        out.append(static_cast<char>(code & 0xFF));
    }
}

template <bool Extended>
QByteArray encodeText(const QString& text)
{
    const Tables& t = tables();
    QByteArray out;
    out.reserve(text.size() * 2);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        const quint16 code = t.codes[c];
        // The c == 0 test lets U+0000 through even though its code is 0.
        if (code != 0 || c == 0) {
            appendCode(out, code);
            continue;
        }
        if constexpr (Extended) {
            char32_t codePoint = c;
            // A high surrogate followed by a low one is encoded as one code point, and both units
            // are consumed. Otherwise the unit is tried alone.
            const bool pair = QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate();
            if (pair)
                codePoint = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            unsigned char bytes[4];
            if (const int length = gb18030::encode(codePoint, bytes)) {
                out.append(reinterpret_cast<const char*>(bytes), length);
                i += pair ? 1 : 0;
                continue;
            }
        }
        out.append('?');
    }
    return out;
}

}  // namespace

QString decode(const QByteArray& bytes) { return decodeBytes<false>(bytes); }

QByteArray encode(const QString& text) { return encodeText<false>(text); }

QString decodeExtended(const QByteArray& bytes) { return decodeBytes<true>(bytes); }

QByteArray encodeExtended(const QString& text) { return encodeText<true>(text); }

int charClass(QChar ch)
{
    const char16_t c = ch.unicode();
    const quint16 code = tables().codes[c];
    if (code == 0)
        return c == 0 ? 0 : '?';
    if (code <= 0xFF)
        return code;
    // Codes above 0xFF are pairs with a lead of at least 0x81, so their 16-bit view is negative:
    // 0xB0A1 gives -20319.
    return static_cast<qint16>(code);
}

QChar fromCharClass(int code)
{
    const Tables& t = tables();
    if (code >= 0 && code <= 0xFF) {
        const char16_t c = t.singles[code];
        // Bytes 0x81..0xFE have no character alone, so those classes give U+FFFD, while class 0
        // gives U+0000.
        return QChar(c != 0 || code == 0 ? c : kReplacement);
    }
    // Masking turns a negative class back into its two bytes: -20319 becomes 0xB0A1, with lead
    // 0xB0 and trail 0xA1.
    const int unsignedCode = code & 0xFFFF;
    const int lead = (unsignedCode >> 8) - kLeadFirst;
    const int trail = (unsignedCode & 0xFF) - kTrailFirst;
    // The range test keeps positive classes above 255, and values beyond 16 bits, from matching a
    // pair.
    if (code >= -0x8000 && code < 0 && lead >= 0 && lead < kLeadCount && trail >= 0 && trail < kTrailCount) {
        const char16_t c = t.pairs[lead * kTrailCount + trail];
        if (c != 0)
            return QChar(c);
    }
    return QChar(kReplacement);
}

}  // namespace gbk
