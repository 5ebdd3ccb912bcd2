#include "platform/fake/fake_background_work.h"

void FakeBackgroundWork::run(QObject* receiver, const WorkCancel& cancel, std::function<void()> work,
                             std::function<void()> done)
{
    jobs_.push_back({receiver, cancel, std::move(work), std::move(done)});
}

void FakeBackgroundWork::finishAll()
{
    std::deque<Job> now;
    now.swap(jobs_);
    for (Job& job : now) {
        try {
            job.work();
        } catch (...) {
            // As on a worker thread: the result stays as it was made.
        }
        if (job.receiver && !job.cancel.raised())
            job.done();
    }
}
