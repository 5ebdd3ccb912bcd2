#pragma once
// Background work that waits for the test: each job runs, and hands its result over, only
// when the test finishes it, so a test sees the window while a fetch is under way, and
// whether the window has cancelled it meanwhile.

#include "platform/background_work.h"

#include <QPointer>
#include <deque>

class FakeBackgroundWork : public IBackgroundWork {
public:
    int pending() const { return static_cast<int>(jobs_.size()); }
    // Whether the waiting job (0 the oldest) has been cancelled by its owner.
    bool cancelled(int job = 0) const { return jobs_.at(static_cast<size_t>(job)).cancel.raised(); }
    // Runs the waiting jobs in order, each with its hand-over unless its owner is gone or
    // has cancelled it; jobs they start wait.
    void finishAll();

    void run(QObject* receiver, const WorkCancel& cancel, std::function<void()> work,
             std::function<void()> done) override;

private:
    struct Job {
        QPointer<QObject> receiver;
        WorkCancel cancel;
        std::function<void()> work;
        std::function<void()> done;
    };
    std::deque<Job> jobs_;
};
