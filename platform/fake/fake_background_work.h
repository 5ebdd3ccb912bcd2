#pragma once
// Background work that waits for the test: each job runs, and hands its result over, only
// when the test finishes it, so a test sees the window while a fetch is under way.

#include "platform/background_work.h"

#include <QPointer>
#include <deque>

class FakeBackgroundWork : public IBackgroundWork {
public:
    int pending() const { return static_cast<int>(jobs_.size()); }
    // Runs the waiting jobs in order, each with its hand-over; jobs they start wait.
    void finishAll();

    void run(QObject* receiver, std::function<void()> work, std::function<void()> done) override;

private:
    struct Job {
        QPointer<QObject> receiver;
        std::function<void()> work;
        std::function<void()> done;
    };
    std::deque<Job> jobs_;
};
