#pragma once
// Small text rules the reading code shares.

#include "platform/runtime/vb_error.h"
#include "platform/runtime/vb_strings.h"

#include <QString>

namespace reading_text {

using vb::trimSpaces;

// Positions in the reading plans are 16-bit: a longer text cannot be cut (error 6).
inline void requireInt16Length(const QString& text)
{
    if (text.size() > 32767)
        vb::raise(vb::kOverflow);
}

// The characters that end a sentence: ASCII . ? ! : and the full-width ． 。 ？ ！
inline bool isSentenceTerminator(QChar c)
{
    switch (c.unicode()) {
    case u'.': case u'?': case u'!': case u':':
    case 0xFF0E: case 0x3002: case 0xFF1F: case 0xFF01:
        return true;
    default:
        return false;
    }
}

inline bool isAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
inline bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace reading_text
