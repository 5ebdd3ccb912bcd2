/*
 * Only one-character texts can match; a longer text returns false even when every character is
 * punctuation.
 */
#include "shared/punctuation.h"

bool net_isPUNCT(const QString& text)
{
    static const QString set = QStringLiteral(" \u3001\u201D\u201C\u00B7\uFF0C,\uFF1A:\u2018\u2019'\uFF1F?\u3002.\uFF01!");
    return text.size() == 1 && set.contains(text[0]);
}
