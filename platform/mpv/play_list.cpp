#include "platform/mpv/play_list.h"

#include <QRegularExpression>

#include <map>

namespace {

QStringList realEntries(const QString& text)
{
    QStringList entries;
    for (const QString& raw : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line == QLatin1String("--stop--"))
            break;
        entries << line;
    }
    return entries;
}

QString decodeEntities(QString s)
{
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&apos;"), QLatin1String("'"));
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

QStringList asxEntries(QString text)
{
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption);
    text.remove(comment);
    static const QRegularExpression ref(
        QStringLiteral("<\\s*(?:entry)?ref\\b[^>]*?\\bhref\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plainRef(QStringLiteral("^\\s*Ref\\d+\\s*=\\s*(\\S.*?)\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::MultilineOption);
    std::map<qsizetype, QString> byOffset;
    for (auto it = ref.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString href = !m.captured(1).isNull() ? m.captured(1) : !m.captured(2).isNull() ? m.captured(2) : m.captured(3);
        byOffset[m.capturedStart()] = decodeEntities(href).trimmed();
    }
    for (auto it = plainRef.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        byOffset[m.capturedStart()] = m.captured(1);
    }
    QStringList entries;
    for (const auto& [offset, entry] : byOffset)
        if (!entry.isEmpty())
            entries << entry;
    return entries;
}

}  // namespace

QStringList playListEntries(const QString& text, bool asx)
{
    return asx ? asxEntries(text) : realEntries(text);
}
