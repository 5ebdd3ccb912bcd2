#pragma once

#include "platform/clock.h"
#include "platform/random.h"

#include <QList>

class FakeClock : public IClock {
public:
    QDateTime current = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    QDateTime now() const override { return current; }

    // The monotonic clock reads `monotonic`, which then moves on by `monotonicStep`, so a
    // test can let time pass inside a long operation.
    mutable qint64 monotonic = 0;
    qint64 monotonicStep = 0;
    qint64 monotonicMs() const override
    {
        const qint64 read = monotonic;
        monotonic += monotonicStep;
        return read;
    }
};

// Draws scripted numbers in turn (repeating the last), and counts the reseeds.
class FakeRandom : public IRandom {
public:
    QList<double> draws{0.0};
    int randomizeCalls = 0;

    void randomize() override { ++randomizeCalls; }
    double rnd() override
    {
        const double v = draws.value(next_, draws.isEmpty() ? 0.0 : draws.last());
        if (next_ < draws.size())
            ++next_;
        return v;
    }

private:
    int next_ = 0;
};
