/*
 * Picks two facts out of mpv log lines: an HTTP error status and a transfer that ended short. Both
 * first pass through httpLine, which accepts only lines with the "ffmpeg" prefix from the http or
 * https reader. Each then matches one anchored regular expression against the rest of the line.
 */
#include "platform/mpv/transfer_log.h"

#include <QRegularExpression>
#include <QString>

#include <limits>

namespace transferlog {

namespace {

// The line of ffmpeg's http or https reader, without its reader's name; "" for any other.
QString httpLine(const char* prefix, const char* text)
{
    if (qstrcmp(prefix, "ffmpeg") != 0)
        return {};
    const QString line = QString::fromUtf8(text).trimmed();
    // The reader's name is stripped, so the two patterns below serve lines from either reader.
    for (const QLatin1String reader : {QLatin1String("http: "), QLatin1String("https: ")}) {
        if (line.startsWith(reader))
            return line.mid(reader.size());
    }
    return {};
}

}  // namespace

int httpErrorStatus(const char* prefix, const char* text)
{
    static const QRegularExpression status(QStringLiteral("^HTTP error (\\d{3})\\b"));
    const QRegularExpressionMatch m = status.match(httpLine(prefix, text));
    // Only a three-digit code at the very start counts: "HTTP error 404 Not Found" gives 404.
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

std::optional<ShortTransfer> shortTransfer(const char* prefix, const char* text)
{
    static const QRegularExpression shortEnd(QStringLiteral("^Stream ends prematurely at (\\d+), should be (\\d+)$"));
    const QRegularExpressionMatch m = shortEnd.match(httpLine(prefix, text));
    if (!m.hasMatch())
        return std::nullopt;
    bool received = false;
    bool announced = false;
    const qulonglong at = m.captured(1).toULongLong(&received);
    const qulonglong size = m.captured(2).toULongLong(&announced);
    // Returns nothing for numbers that fail to parse, for a size larger than qint64 can hold, and
    // for an end at or past the size. "82949, should be 165899" gives {82949, 165899}.
    if (!received || !announced || size > static_cast<qulonglong>(std::numeric_limits<qint64>::max()) || at >= size)
        return std::nullopt;
    return ShortTransfer{static_cast<qint64>(at), static_cast<qint64>(size)};
}

}  // namespace transferlog
