#include "main/reading/show_filters.h"

#include "main/reading/reading_text.h"

#include "platform/runtime/gbk_codec.h"
#include "shared/punctuation.h"

#include <algorithm>

using reading_text::trimSpaces;

namespace {

bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// A replaced character adds a space only where the result does not end in one yet.
void appendCollapsedSpace(QString& out)
{
    if (out.isEmpty() || out.back() != u' ')
        out += u' ';
}

}  // namespace

QString EN_showflt_0(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (gbk::isDoubleByte(c) || isLineBreak(c) || c == QChar(1) || c == u'[' || c == u']')
            appendCollapsedSpace(out);
        else
            out += c;
    }
    out = trimSpaces(out);
    for (int k = 0; k < 3 && out.endsWith(u'/'); ++k)
        out = trimSpaces(out.chopped(1));
    const bool hasLetterOrDigit = std::any_of(out.begin(), out.end(), [](QChar c) {
        return reading_text::isAsciiLetter(c) || reading_text::isAsciiDigit(c);
    });
    return hasLetterOrDigit ? out : QString();
}

QString CN_showflt_0(const QString& text)
{
    QString bracketed;
    QString rest = text;
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = text.indexOf(u']');
    if (open >= 0 && close > open) {
        bracketed = text.mid(open, close - open + 1);
        rest = text.left(open) + text.mid(close + 1);
    }

    QString out;
    out.reserve(rest.size());
    for (QChar c : rest) {
        const int code = gbk::charClass(c);
        const bool singleByte = code >= 1 && code <= 255 && c != u'[' && c != u']';
        if (singleByte || isLineBreak(c))
            appendCollapsedSpace(out);
        else
            out += c;
    }
    out = trimSpaces(out);
    // A sentence cut behind a terminator can start with the punctuation that followed
    // it (a closing quote, a comma); it is no part of what the label should show.
    if (!out.isEmpty() && net_isPUNCT(QString(out.front())))
        out = trimSpaces(out.mid(1));
    return bracketed + out;
}

QString EN_showflt_1(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (isLineBreak(c) || c == QChar(1))
            appendCollapsedSpace(out);
        else
            out += c;
    }
    return trimSpaces(out);
}
