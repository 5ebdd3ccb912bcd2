/*
 * Maps addresses to what mpv may open. mpvAddressFor lets through local paths, made absolute, and
 * addresses of a fixed set of stream schemes that name a host, and rewrites pnm to rtsp; anything
 * else yields nothing. mmsOverTcpAddress gives the mmst form of an mms address, and
 * isPlayListAddress picks out play lists by the suffix of their path.
 */
#include "platform/mpv/player_address.h"

#include "platform/player.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int kPnmPort = 7070;
constexpr int kMmsTcpPort = 1755;

}  // namespace

std::optional<QString> mpvAddressFor(const QString& address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // An address without a scheme is taken as a local path, the same as file.
    const QString scheme = playerAddressScheme(text);
    if (scheme.isEmpty() || scheme == QLatin1String("file")) {
        const QString path = playerLocalPath(text);
        if (path.isEmpty())
            return std::nullopt;
        // Absolute, so that mpv never reads a name such as "-" as something other than a file.
        return QFileInfo(path).absoluteFilePath();
    }
    const QUrl url(text);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    static const QStringList streams = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("rtsp"),
                                        QStringLiteral("mms"),  QStringLiteral("mmsh"),  QStringLiteral("mmst")};
    if (streams.contains(scheme)) {
        // Spaces and non-ASCII characters (lists are full of Chinese file names) are sent
        // percent-encoded, as a browser sends them; anything else goes as written.
        const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
        return plain ? text : url.toString(QUrl::FullyEncoded);
    }
    if (scheme == QLatin1String("pnm")) {
        QUrl rtsp;
        rtsp.setScheme(QStringLiteral("rtsp"));
        rtsp.setHost(url.host());
        if (url.port() != kPnmPort)
            rtsp.setPort(url.port());
        rtsp.setPath(url.path());
        rtsp.setQuery(url.query());
        return rtsp.toString();
    }
    return std::nullopt;
}

std::optional<QString> mmsOverTcpAddress(const QString& mpvAddress)
{
    if (playerAddressScheme(mpvAddress) != QLatin1String("mms"))
        return std::nullopt;
    QUrl url(mpvAddress);
    url.setScheme(QStringLiteral("mmst"));
    url.setPort(url.port(kMmsTcpPort));
    return url.toString(QUrl::FullyEncoded);
}

bool isPlayListAddress(const QString& address)
{
    const QString text = address.trimmed();
    const QString scheme = playerAddressScheme(text);
    QString path;
    // For http(s) only the URL's path is looked at, so a query such as "?f=a.asx" does not make a
    // play list; other schemes never do.
    if (scheme.isEmpty() || scheme == QLatin1String("file"))
        path = playerLocalPath(text);
    else if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        path = QUrl(text).path();
    else
        return false;
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("ram") || suffix == QLatin1String("rpm") || suffix == QLatin1String("asx");
}
