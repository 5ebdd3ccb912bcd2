#pragma once
// Work that may wait on the network runs away from the windows' thread; what it found is
// handed back on the windows' thread, so a window never waits on a fetch. The work
// belongs to what started it: once its owner cancels it (the window was dismissed or is
// gone), its fetches end at once, closing their connections, and nothing is handed back.

#include "platform/http.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>

// The cancel of some work: raised once on the windows' thread, seen by the work's fetches
// on theirs. Copies share it.
class WorkCancel {
public:
    WorkCancel() : raised_(std::make_shared<std::atomic<bool>>(false)) {}

    void raise() const { raised_->store(true); }
    bool raised() const { return raised_->load(); }
    // What the work hands its fetches.
    FetchCancel fetchCancel() const
    {
        return [raised = raised_] { return raised->load(); };
    }

private:
    std::shared_ptr<std::atomic<bool>> raised_;
};

class IBackgroundWork {
public:
    virtual ~IBackgroundWork() = default;

    // Runs `work` away from the windows' thread, then `done` on the windows' thread
    // unless `receiver` is gone or `cancel` has been raised by then. `work` must touch
    // nothing that the windows use meanwhile; a failure that escapes it ends it, and
    // `done` still runs. Jobs do not wait for each other.
    virtual void run(QObject* receiver, const WorkCancel& cancel, std::function<void()> work,
                     std::function<void()> done) = 0;
};

// Runs `work` (given the cancel for its fetches, returning an R) in the background and
// hands its result to `done`; a failure that escapes `work` hands over a default R.
template <class R, class Work, class Done>
void runInBackground(IBackgroundWork& background, QObject* receiver, const WorkCancel& cancel, Work work, Done done)
{
    auto result = std::make_shared<R>();
    background.run(
        receiver, cancel,
        [result, work = std::move(work), fetchCancel = cancel.fetchCancel()]() mutable { *result = work(fetchCancel); },
        [result, done = std::move(done)]() mutable { done(std::move(*result)); });
}

// The background work of one window: what it started is cancelled when the window is
// dismissed (closed or hidden by program or user; minimising is no dismissal) and when
// this object goes with the window. Work started after the window is shown again runs as
// usual.
class WindowWork : public QObject {
public:
    WindowWork(IBackgroundWork& background, QObject& window);
    ~WindowWork() override;

    template <class R, class Work, class Done>
    void run(Work work, Done done)
    {
        runInBackground<R>(background_, this, cancel_, std::move(work), std::move(done));
    }
    // Cancels the work started so far.
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    IBackgroundWork& background_;
    WorkCancel cancel_;
};

// The work on threads of their own, each job on its own thread as soon as it comes; made
// on the windows' thread. Its end waits for the work still running: the program ends its
// transfers first, so that the wait is short.
class ThreadWork : public QObject, public IBackgroundWork {
public:
    ThreadWork();
    ~ThreadWork() override;

    void run(QObject* receiver, const WorkCancel& cancel, std::function<void()> work,
             std::function<void()> done) override;

private:
    QThreadPool pool_;
};
