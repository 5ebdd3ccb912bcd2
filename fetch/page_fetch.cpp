/*
 * Screens addresses for the link analyser and fetches page source through an IHttp. refusal and
 * checkScheme judge an address first; fetch then gets it, writes the raw bytes to the cache file
 * and decodes them using the reply's content type.
 */
#include "fetch/page_fetch.h"

#include "platform/http.h"
#include "platform/runtime/vb_error.h"

#include <QFile>

namespace pagefetch {

namespace {

QString schemeOf(const QString& address)
{
    const qsizetype end = address.indexOf(QStringLiteral("://"));
    return end > 0 ? address.left(end).toLower() : QString();
}

}  // namespace

QString refusal(const QString& address)
{
    // Length is tested first, so a 4-character address such as "file" gets the first message; the
    // "file" test ignores case.
    if (address.size() < 5)
        return QStringLiteral("没有有效地址！");
    if (address.left(4).toLower() == QLatin1String("file"))
        return QStringLiteral("没有打开网络地址！");
    return {};
}

void checkScheme(const QString& address)
{
    const QString scheme = schemeOf(address);
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("ftp"))
        throw vb::VbError(kSchemeNotFetched, QStringLiteral("只能取得 http、https 和 ftp 地址的网页：") + address);
}

Page fetch(IHttp& http, const QString& address, const QString& cacheFile, const FetchCancel& cancel)
{
    // The ftp flag comes from the scheme found here; fetch does no scheme check of its own.
    const FetchResult r = http.get(address, FetchKind::Text, schemeOf(address) == QLatin1String("ftp"), cancel);
    if (!r.ok)
        return {false, {}, QStringLiteral("无法取得网页（%1）：").arg(r.error) + address};
    // Cancelled as the bytes came: the window that asked was dismissed, and the next
    // fetch owns the cache.
    if (cancel && cancel())
        return {false, {}, {}};
    QFile cache(cacheFile);
    // A cache file that fails to open is skipped without an error, and the decoded page is still
    // returned.
    if (cache.open(QIODevice::WriteOnly | QIODevice::Truncate))
        cache.write(r.body);
    return {true, decodeFetchedText(r.body, r.contentType), {}};
}

}  // namespace pagefetch
