#pragma once
// Resolves play lists on a worker thread, so that reading them (from the network, too)
// never holds up the window; the answer comes back on the thread that asked.

#include "platform/mpv/player_source_resolver.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

class BackgroundSourceResolver : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const ResolvedSource& result)>;

    BackgroundSourceResolver(PlayListFetch fetch, PlayListLimits limits, QObject* parent = nullptr);
    // Ends a read still in progress and waits for it: the fetch function belongs to the owner.
    ~BackgroundSourceResolver() override;

    // Starts resolving the source in place of any earlier one. `done` is called once, on
    // this object's thread, unless cancel() or start() comes first; when the time limit
    // passes first, with an error. Both end a fetch in progress and close its connection.
    void start(const QString& source, Done done);
    void cancel();

private:
    void finish(quint64 job, const ResolvedSource& result);

    PlayerSourceResolver resolver_;
    QThreadPool workers_;
    QTimer timeLimit_;
    quint64 job_ = 0;
    std::shared_ptr<std::atomic<bool>> cancelled_;  // of the job in progress
    Done done_;
};
