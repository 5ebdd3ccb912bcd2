#include "main/browse/page_fetch.h"

#include "main/browse/file_download.h"

PageFetch::PageFetch(IHttp& http, QObject* parent) : QObject(parent), http_(http) { worker_.setMaxThreadCount(1); }

PageFetch::~PageFetch() { worker_.waitForDone(); }

void PageFetch::start(const QString& address, const QString& file, Done done)
{
    worker_.start([this, address, file, done = std::move(done)] {
        QString contentType;
        const bool ok = net_download_FILE(http_, address, file, FetchKind::Text, &contentType);
        QMetaObject::invokeMethod(this, [done, ok, contentType] { done(ok, contentType); }, Qt::QueuedConnection);
    });
}
