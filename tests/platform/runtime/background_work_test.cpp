// Work away from the windows' thread: it runs on another thread without waiting for other
// work, its result comes back on the thread that asked, and not at all once the object
// that asked is gone or has cancelled it. A window's work is cancelled when the window is
// dismissed or goes.
#include "platform/background_work.h"
#include "platform/fake/fake_background_work.h"
#include "tests/support/relay_count.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QtTest/qtestspontaneevent.h>
#include <QWidget>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

TEST(ThreadWork, RunsAwayAndHandsTheResultBackOnTheAskingThread)
{
    ThreadWork work;
    QObject receiver;
    QThread* const asking = QThread::currentThread();
    QThread* ranOn = nullptr;
    QThread* handedOn = nullptr;
    int result = 0;
    runInBackground<int>(
        work, &receiver, WorkCancel(),
        [&ranOn](const FetchCancel& cancel) {
            ranOn = QThread::currentThread();
            return cancel() ? -1 : 42;
        },
        [&](int r) {
            handedOn = QThread::currentThread();
            result = r;
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result == 42; }, 10000));
    EXPECT_NE(ranOn, asking);
    EXPECT_EQ(handedOn, asking);
}

TEST(ThreadWork, AFailureInTheWorkHandsOverADefaultResult)
{
    ThreadWork work;
    QObject receiver;
    bool handed = false;
    int result = -1;
    runInBackground<int>(
        work, &receiver, WorkCancel(), [](const FetchCancel&) -> int { throw std::runtime_error("broken"); },
        [&](int r) {
            handed = true;
            result = r;
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return handed; }, 10000));
    EXPECT_EQ(result, 0);
}

// Work that is still running (a fetch that stalls) holds up no later work; once its owner
// cancels it, its fetches see the cancel and nothing is handed back, as for an owner that
// is gone.
TEST(ThreadWork, NoWorkWaitsForOtherWorkAndCancelledWorkHandsNothingBack)
{
    ThreadWork work;
    RelayCount relays(work);  // the work hands results over through its own object
    QObject stays;
    auto gone = std::make_unique<QObject>();
    QSemaphore stalled;
    std::atomic<bool> sawCancel{false};
    int handed = 0;
    bool handedLate = false;

    WorkCancel abandoned;
    runInBackground<int>(
        work, &stays, abandoned,
        [&](const FetchCancel& cancel) {
            stalled.tryAcquire(1, 20000);
            sawCancel = cancel();
            return 1;
        },
        [&](int) { handedLate = true; });
    runInBackground<int>(
        work, gone.get(), WorkCancel(),
        [&](const FetchCancel&) {
            stalled.tryAcquire(1, 20000);
            return 2;
        },
        [&](int) { handedLate = true; });
    runInBackground<int>(work, &stays, WorkCancel(), [](const FetchCancel&) { return 3; }, [&](int r) { handed = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return handed == 3; }, 5000));

    abandoned.raise();
    gone.reset();
    stalled.release(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return relays.relayed == 3; }, 10000));
    EXPECT_TRUE(sawCancel);
    EXPECT_FALSE(handedLate);
}

TEST(ThreadWork, ItsEndWaitsForTheWorkStillRunning)
{
    std::atomic<bool> finished{false};
    QObject receiver;
    {
        ThreadWork work;
        work.run(
            &receiver, WorkCancel(),
            [&finished] {
                QThread::msleep(50);  // a fetch under way
                finished = true;
            },
            [] {});
    }
    EXPECT_TRUE(finished);
}

// A window's work seen through the fake, which keeps each job waiting with its cancel.
struct Window {
    FakeBackgroundWork background;
    QWidget window;
    std::unique_ptr<WindowWork> work = std::make_unique<WindowWork>(background, window);
    QList<int> handed;
    QList<bool> cancelSeen;

    void start(int n)
    {
        work->run<int>(
            [this, n](const FetchCancel& cancel) {
                cancelSeen << cancel();
                return n;
            },
            [this](int r) { handed << r; });
    }
};

TEST(WindowWork, HidingClosingOrDestroyingTheWindowCancelsTheWorkStartedBefore)
{
    Window w;
    w.window.show();
    w.start(1);
    w.window.hide();
    w.window.show();
    w.start(2);
    w.window.close();
    w.window.show();
    w.start(3);
    w.start(4);
    ASSERT_EQ(w.background.pending(), 4);
    EXPECT_TRUE(w.background.cancelled(0));
    EXPECT_TRUE(w.background.cancelled(1));
    EXPECT_FALSE(w.background.cancelled(2));
    EXPECT_FALSE(w.background.cancelled(3));

    // Shown work hands its result back; cancelled work ran with its cancel up and does not.
    w.background.finishAll();
    EXPECT_EQ(w.handed, (QList<int>{3, 4}));
    EXPECT_EQ(w.cancelSeen, (QList<bool>{true, true, false, false}));

    w.start(5);
    w.work.reset();  // the window goes
    EXPECT_TRUE(w.background.cancelled(0));
    w.background.finishAll();
    EXPECT_EQ(w.handed, (QList<int>{3, 4}));
}

// A window the user minimises is still at work: the window system's own hide cancels
// nothing.
TEST(WindowWork, AMinimisedWindowKeepsItsWork)
{
    Window w;
    w.window.show();
    w.start(1);
    QHideEvent minimised;
    QSpontaneKeyEvent::setSpontaneous(&minimised);
    QCoreApplication::instance()->notify(&w.window, &minimised);
    EXPECT_FALSE(w.background.cancelled(0));
    w.background.finishAll();
    EXPECT_EQ(w.handed, QList<int>{1});
}

}  // namespace
