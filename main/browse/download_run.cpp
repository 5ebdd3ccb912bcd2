/*
 * Runs the downloads one at a time. next() skips entries without a usable name, reporting each as
 * failed, and starts the first usable one on the single-thread pool. The worker posts its outcome
 * back through the event queue to transferred(), which reports a failure and calls next() again.
 * When no entries remain, or a run-time error escapes, end() clears the list and reports finished.
 */
#include "main/browse/download_run.h"

#include "main/browse/file_download.h"
#include "platform/http.h"
#include "platform/runtime/vb_error.h"
#include "shared/list_entry.h"

DownloadRun::DownloadRun(IHttp& http, WorkCancel cancel, Reports reports, QObject* parent)
    : QObject(parent), http_(http), cancel_(std::move(cancel)), reports_(std::move(reports))
{
    // One thread, so transfers never overlap.
    worker_.setMaxThreadCount(1);
}

DownloadRun::~DownloadRun() { worker_.waitForDone(); }

void DownloadRun::start(const QStringList& entries, const QString& folder)
{
    entries_ = entries;
    folder_ = folder;
    started_ = 0;
    running_ = true;
    next();
}

void DownloadRun::next()
{
    try {
        while (started_ < entries_.size()) {
            const QString entry = entries_.at(started_++);
            // Progress is reported before each entry from the count started so far, so the first
            // entry reports 0.
            reports_.progress(progressBefore(started_, static_cast<int>(entries_.size())));
            const QString name = downloadFileName(entry);
            if (name.isEmpty()) {
                reports_.failed();
                continue;
            }
            const QString address = net_getsongADDRESS(entry);
            const QString file = folder_ + u'/' + name;
            worker_.start([this, address, file] {
                const bool ok = net_download_FILE(http_, address, file, FetchKind::Program, nullptr, cancel_.fetchCancel());
                QMetaObject::invokeMethod(this, [this, ok] { transferred(ok); }, Qt::QueuedConnection);
            });
            return;
        }
    } catch (const vb::VbError& e) {
        end(&e);
        return;
    }
    end(nullptr);
}

void DownloadRun::transferred(bool ok)
{
    if (cancel_.raised()) {
        running_ = false;
        entries_.clear();
        return;
    }
    if (!ok)
        reports_.failed();
    next();
}

void DownloadRun::end(const vb::VbError* error)
{
    running_ = false;
    entries_.clear();
    reports_.finished(error);
}
