#include "platform/background_work.h"

#include <QPointer>

ThreadWork::ThreadWork() { pool_.setMaxThreadCount(1); }

ThreadWork::~ThreadWork() { pool_.waitForDone(); }

void ThreadWork::run(QObject* receiver, std::function<void()> work, std::function<void()> done)
{
    QPointer<QObject> target(receiver);
    pool_.start([this, target, work = std::move(work), done = std::move(done)]() mutable {
        try {
            work();
        } catch (...) {
            // The result stays as it was made: `done` reports the failure.
        }
        // This object relays to the receiver's thread, where the receiver is checked.
        QMetaObject::invokeMethod(
            this,
            [target, done = std::move(done)] {
                if (target)
                    done();
            },
            Qt::QueuedConnection);
    });
}
