/*
 * Serves fetches from an address table filled by answer() and fail(). get() logs the request, runs
 * the test hook, checks cancel, then looks the address up.
 */
#include "platform/fake/fake_http.h"

void FakeHttp::answer(const QString& url, const QByteArray& body, const QString& contentType)
{
    FetchResult r;
    r.ok = true;
    r.status = 200;
    r.body = body;
    r.contentType = contentType;
    // A later answer or failure for the same address replaces the earlier one.
    answers_.insert(url, r);
}

void FakeHttp::fail(const QString& url, int status, const QString& reason)
{
    FetchResult r;
    r.status = status;
    r.error = reason;
    answers_.insert(url, r);
}

QStringList FakeHttp::requestedUrls() const
{
    QStringList urls;
    for (const Request& r : requests_)
        urls.append(r.url);
    return urls;
}

FetchResult FakeHttp::get(const QString& url, FetchKind kind, bool allowFtp, const FetchCancel& cancel)
{
    requests_.append({url, kind, allowFtp, cancel});
    if (duringCall)
        duringCall(url);
    // Cancel is read after the hook runs, so a hook that sets it makes this call come back
    // cancelled.
    if (cancel && cancel()) {
        FetchResult cancelled;
        cancelled.error = QStringLiteral("传输已取消");
        return cancelled;
    }
    const auto it = answers_.constFind(url);
    if (it != answers_.constEnd())
        return *it;
    FetchResult missing;
    missing.status = 404;
    missing.error = QStringLiteral("服务器上没有这个地址（404）");
    return missing;
}
