#pragma once
// The fetch of one page into a file on a worker thread, so the window stays free while
// the page comes in; its end is reported on the thread that started it, unless the
// owner's cancel has gone up, which ends the fetch.

#include "platform/background_work.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>

class PageFetch : public QObject {
    Q_OBJECT
public:
    // ok: the page is in the file; contentType: the answer's Content-Type.
    using Done = std::function<void(bool ok, const QString& contentType)>;

    PageFetch(IHttp& http, WorkCancel cancel, QObject* parent = nullptr);
    // Waits for a fetch in progress: it uses the owner's adapter.
    ~PageFetch() override;

    // Fetches the address with the text limits into the file (net_download_FILE).
    void start(const QString& address, const QString& file, Done done);

private:
    IHttp& http_;
    WorkCancel cancel_;
    QThreadPool worker_;
};
