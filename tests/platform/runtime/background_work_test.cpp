// Work away from the windows' thread: it runs on another thread, its result comes back on
// the thread that asked, and not at all once the object that asked is gone.
#include "platform/background_work.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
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
        work, &receiver,
        [&ranOn] {
            ranOn = QThread::currentThread();
            return 42;
        },
        [&](int r) {
            handedOn = QThread::currentThread();
            result = r;
        });
    QTRY_VERIFY_WITH_TIMEOUT(result == 42, 10000);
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
        work, &receiver, []() -> int { throw std::runtime_error("broken"); },
        [&](int r) {
            handed = true;
            result = r;
        });
    QTRY_VERIFY_WITH_TIMEOUT(handed, 10000);
    EXPECT_EQ(result, 0);
}

TEST(ThreadWork, NothingIsHandedToAReceiverThatIsGone)
{
    ThreadWork work;
    std::atomic<bool> ran{false};
    bool handedToTheGone = false;
    bool handedAfter = false;
    auto gone = std::make_unique<QObject>();
    QObject stays;
    work.run(gone.get(), [&ran] { ran = true; }, [&handedToTheGone] { handedToTheGone = true; });
    gone.reset();
    // Jobs run and hand over in order: once the later one is handed over, so was the first.
    work.run(&stays, [] {}, [&handedAfter] { handedAfter = true; });
    QTRY_VERIFY_WITH_TIMEOUT(handedAfter, 10000);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(handedToTheGone);
}

TEST(ThreadWork, ItsEndWaitsForTheWorkStillRunning)
{
    std::atomic<bool> finished{false};
    QObject receiver;
    {
        ThreadWork work;
        work.run(&receiver, [&finished] {
            QThread::msleep(50);  // a fetch under way
            finished = true;
        }, [] {});
    }
    EXPECT_TRUE(finished);
}

}  // namespace
