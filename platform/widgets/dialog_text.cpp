/*
 * Turns program texts into what Qt's message boxes and file dialogs take: message text with
 * uniform line breaks, name filters from a bar-separated list, and a default suffix without its
 * leading dot.
 */
#include "platform/widgets/dialog_text.h"

namespace dialogtext {

QString messageText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A CR followed by LF makes one break, with the LF skipped, so "a\r\nb" gives "a\nb".
        if (c == u'\r') {
            out += u'\n';
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n' || c == u'\t') {
            out += c;
        } else if (c.unicode() >= 0x20 && c.unicode() != 0x7F) {
            out += c;
        }
    }
    return out;
}

QStringList nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Parts alternate description and patterns, so i steps by two. A last description with no
    // pattern part still gets "*".
    for (int i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        if (i + 1 == parts.size() && description.isEmpty())
            break;  // a trailing "|", or no filter at all
        QStringList patterns;
        if (i + 1 < parts.size()) {
            for (const QString& p : parts.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
                const QString pattern = p.trimmed();
                if (!pattern.isEmpty() && !patterns.contains(pattern))
                    patterns << pattern;
            }
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        // Qt reads the patterns from the last parentheses, so a description may hold "*".
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(u' '));
    }
    return filters;
}

QString defaultSuffix(const QString& extension)
{
    QString e = extension.trimmed();
    if (e.startsWith(QLatin1String("*.")))
        e = e.mid(2);
    else if (e.startsWith(u'.'))
        e = e.mid(1);
    // "*.*" becomes "*" after the prefix is stripped and so is returned empty.
    if (e.contains(u'*') || e.contains(u'?'))
        return {};
    return e;
}

}  // namespace dialogtext
