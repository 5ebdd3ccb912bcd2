#pragma once
// The download of the selected list entries into one folder, entry after entry. Each
// transfer runs on a worker thread, so the window stays free; everything the run reports
// comes back on the thread that started it, in order, and the run goes on only when that
// report has returned (a message box shown from `failed` holds it). Once the owner's
// cancel is up, the transfer under way ends and the run stops without another report.

#include "platform/background_work.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>

namespace vb {
class VbError;
}

class DownloadRun : public QObject {
    Q_OBJECT
public:
    struct Reports {
        std::function<void(int percent)> progress;  // before each entry
        std::function<void()> failed;               // an entry was not stored
        // The run ended: after the last entry (null), or at a run-time error.
        std::function<void(const vb::VbError* error)> finished;
    };

    DownloadRun(IHttp& http, WorkCancel cancel, Reports reports, QObject* parent = nullptr);
    // Waits for a transfer in progress: the fetch belongs to the owner's adapter.
    ~DownloadRun() override;

    // Fetches each entry's address into the folder under downloadFileName(entry). The
    // entries are the run's own copy: changes of the list meanwhile do not reach it.
    void start(const QStringList& entries, const QString& folder);
    bool running() const { return running_; }

private:
    void next();
    void transferred(bool ok);
    void end(const vb::VbError* error);

    IHttp& http_;
    WorkCancel cancel_;
    Reports reports_;
    QStringList entries_;
    QString folder_;
    int started_ = 0;
    bool running_ = false;
    QThreadPool worker_;
};
