/*
 * Runs one download on a single pooled thread and posts the result back, as a queued call, to the
 * thread this object lives on.
 */
#include "main/browse/page_fetch.h"

#include "main/browse/file_download.h"

PageFetch::PageFetch(IHttp& http, WorkCancel cancel, QObject* parent)
    : QObject(parent), http_(http), cancel_(std::move(cancel))
{
    // With one thread, fetches started back to back run one after another.
    worker_.setMaxThreadCount(1);
}

PageFetch::~PageFetch() { worker_.waitForDone(); }

void PageFetch::start(const QString& address, const QString& file, Done done)
{
    worker_.start([this, address, file, done = std::move(done)] {
        QString contentType;
        const bool ok = net_download_FILE(http_, address, file, FetchKind::Text, &contentType, cancel_.fetchCancel());
        QMetaObject::invokeMethod(
            this,
            [this, done, ok, contentType] {
                // The cancel is checked again on arrival, so `done` is skipped when the owner's
                // cancel went up during the fetch.
                if (!cancel_.raised())
                    done(ok, contentType);
            },
            Qt::QueuedConnection);
    });
}
