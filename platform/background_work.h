#pragma once
// Work that may wait on the network runs away from the windows' thread; what it found is
// handed back on the windows' thread, so a window never waits on a fetch.

#include <QObject>
#include <QThreadPool>
#include <functional>
#include <memory>

class IBackgroundWork {
public:
    virtual ~IBackgroundWork() = default;

    // Runs `work` away from the windows' thread, then `done` on the windows' thread
    // unless `receiver` is gone by then. `work` must touch nothing that the windows use
    // meanwhile; a failure that escapes it ends it, and `done` still runs.
    virtual void run(QObject* receiver, std::function<void()> work, std::function<void()> done) = 0;
};

// Runs `work` (returning an R) in the background and hands its result to `done`; a
// failure that escapes `work` hands over a default R.
template <class R, class Work, class Done>
void runInBackground(IBackgroundWork& background, QObject* receiver, Work work, Done done)
{
    auto result = std::make_shared<R>();
    background.run(
        receiver, [result, work = std::move(work)]() mutable { *result = work(); },
        [result, done = std::move(done)]() mutable { done(std::move(*result)); });
}

// The work on a thread of its own, one job after another in the order asked; made on the
// windows' thread. Its end waits for the work still running: the program ends its
// transfers first, so that the wait is short.
class ThreadWork : public QObject, public IBackgroundWork {
public:
    ThreadWork();
    ~ThreadWork() override;

    void run(QObject* receiver, std::function<void()> work, std::function<void()> done) override;

private:
    QThreadPool pool_;
};
