#pragma once
// The wall clock, behind an interface so that tests can set the time.

#include <QDateTime>

class IClock {
public:
    virtual ~IClock() = default;
    virtual QDateTime now() const = 0;
    // Seconds since midnight, with fractions.
    double timer() const;
};

class SystemClock : public IClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
