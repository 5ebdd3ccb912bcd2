#pragma once
// Network fetches answered from a table of addresses. Every request is logged; an
// address without an answer fails as a missing page would, and one whose cancel is up
// fails as cancelled.

#include "platform/http.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>

class FakeHttp : public IHttp {
public:
    struct Request {
        QString url;
        FetchKind kind;
        bool allowFtp;
        FetchCancel cancel;  // empty when the caller gave none
    };

    // A 200 answer with these bytes.
    void answer(const QString& url, const QByteArray& body, const QString& contentType = QString());
    // A failed fetch with a status (0: no answer at all) and a reason.
    void fail(const QString& url, int status = 0, const QString& reason = QStringLiteral("refused"));
    void forget(const QString& url) { answers_.remove(url); }

    // Runs inside every call, after it is logged and before it answers, so a test can
    // see what happens when window code runs during a fetch.
    std::function<void(const QString& url)> duringCall;

    const QList<Request>& requests() const { return requests_; }
    QStringList requestedUrls() const;
    void clearRequests() { requests_.clear(); }

    FetchResult get(const QString& url, FetchKind kind, bool allowFtp = false, const FetchCancel& cancel = {}) override;
    void endTransfers() override { transfersEnded_ = true; }
    bool transfersEnded() const { return transfersEnded_; }

private:
    QHash<QString, FetchResult> answers_;
    QList<Request> requests_;
    bool transfersEnded_ = false;
};
