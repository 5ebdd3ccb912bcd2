#include "platform/background_work.h"

#include <QEvent>
#include <QPointer>

namespace {

// Each window runs one job at a time and a program has a few windows: this many threads
// are never all busy, so no job waits for another, abandoned or not.
constexpr int kThreads = 32;

}  // namespace

WindowWork::WindowWork(IBackgroundWork& background, QObject& window) : background_(background)
{
    window.installEventFilter(this);
}

WindowWork::~WindowWork() { cancel(); }

void WindowWork::cancel()
{
    cancel_.raise();
    cancel_ = WorkCancel();
}

bool WindowWork::eventFilter(QObject* watched, QEvent* event)
{
    // The window system's own hide is a minimised window, which still works.
    if (event->type() == QEvent::Hide && !event->spontaneous())
        cancel();
    return QObject::eventFilter(watched, event);
}

ThreadWork::ThreadWork() { pool_.setMaxThreadCount(kThreads); }

ThreadWork::~ThreadWork() { pool_.waitForDone(); }

void ThreadWork::run(QObject* receiver, const WorkCancel& cancel, std::function<void()> work,
                     std::function<void()> done)
{
    QPointer<QObject> target(receiver);
    pool_.start([this, target, cancel, work = std::move(work), done = std::move(done)]() mutable {
        try {
            work();
        } catch (...) {
            // The result stays as it was made: `done` reports the failure.
        }
        // This object relays to the receiver's thread, where the receiver and the cancel
        // are checked.
        QMetaObject::invokeMethod(
            this,
            [target, cancel, done = std::move(done)] {
                if (target && !cancel.raised())
                    done();
            },
            Qt::QueuedConnection);
    });
}
