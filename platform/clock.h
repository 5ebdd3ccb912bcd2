#pragma once
// The wall clock and a monotonic clock, behind an interface so that tests can set the
// time.

#include <QDateTime>
#include <QtGlobal>

class IClock {
public:
    virtual ~IClock() = default;
    virtual QDateTime now() const = 0;
    // Seconds since midnight, with fractions.
    double timer() const;
    // Milliseconds from an arbitrary start that never goes back, whatever the wall clock
    // does: for time limits.
    virtual qint64 monotonicMs() const = 0;
};

class SystemClock : public IClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override;
};
