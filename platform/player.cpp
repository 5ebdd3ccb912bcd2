#include "platform/player.h"

#include <QRegularExpression>

QString playerAddressScheme(const QString& address)
{
    // The "+" needs at least two characters, so "C:/x" has no scheme and counts as a path.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.\\-]+):"));
    const QRegularExpressionMatch m = scheme.match(address.trimmed());
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

bool isLocalPlayerSource(const QString& source)
{
    const QString scheme = playerAddressScheme(source);
    return scheme.isEmpty() || scheme == QLatin1String("file");
}

QString playerSourceText(const QString& source)
{
    if (source.isEmpty() || !playerAddressScheme(source).isEmpty())
        return source;
    return QStringLiteral("file://") + source;
}

QString playerLocalPath(const QString& source)
{
    return source.startsWith(QLatin1String("file://"), Qt::CaseInsensitive) ? source.mid(7) : source;
}
