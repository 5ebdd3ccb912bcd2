/*
 * Turns outside text into HTML character data by swapping five characters for entities, and into a
 * search query value by encoding it in the GBK code page and writing each byte outside printable
 * ASCII as a percent escape.
 */
#include "shared/web_text.h"

#include "platform/runtime/gbk_codec.h"

QString htmlEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\'': out += QStringLiteral("&#39;"); break;
        default: out += c; break;
        }
    }
    return out;
}

QString gbkPercentEncoded(const QString& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    QString out;
    for (const char byte : gbk::encode(text)) {
        const auto b = static_cast<unsigned char>(byte);
        if (b >= 0x20 && b < 0x7F) {
            out += QLatin1Char(static_cast<char>(b));
        } else {
            out += u'%';
            // The high nibble comes first, then the low one, so byte 0xC4 gives "%C4".
            out += QLatin1Char(kHex[b >> 4]);
            out += QLatin1Char(kHex[b & 0xF]);
        }
    }
    return out;
}
