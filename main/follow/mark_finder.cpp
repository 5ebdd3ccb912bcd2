/*
 * Locates bracketed marks around a text position. markAround finds "[...]" or "<...>" marks, and
 * syncMarkTimeBefore finds the time of the nearest sync mark at or before the position.
 */
#include "main/follow/mark_finder.h"

#include <algorithm>

std::optional<MarkSpan> markAround(const QString& text, qsizetype at, QChar open, QChar close)
{
    if (at < 0 || at >= text.size())
        return std::nullopt;
    const qsizetype a = text.lastIndexOf(open, at);
    // A closing bracket between the opening one and `at` means `at` lies after that mark. For
    // example, "<a>x" at 3 is refused.
    if (a < 0 || (at > 0 && text.lastIndexOf(close, at - 1) > a))
        return std::nullopt;
    const qsizetype b = text.indexOf(close, at);
    if (b < 0)
        return std::nullopt;
    const qsizetype nextOpen = text.indexOf(open, at + 1);
    if (nextOpen >= 0 && nextOpen < b)
        return std::nullopt;
    return MarkSpan{a, b};
}

std::optional<QString> syncMarkTimeBefore(const QString& text, qsizetype at)
{
    static const QString opening = QStringLiteral("<同步点===");
    const qsizetype lastClose = text.lastIndexOf(u'>');
    for (qsizetype i = std::min(at, text.size() - 1); i >= 0; --i) {
        // A candidate needs the text's last ">" beyond its opening. Its time is then read up to
        // the first ">" after the opening.
        if (lastClose < i + opening.size() || QStringView(text).mid(i, opening.size()) != opening)
            continue;
        const qsizetype from = i + opening.size();
        const qsizetype close = text.indexOf(u'>', from);
        return text.mid(from, close - from);
    }
    return std::nullopt;
}
