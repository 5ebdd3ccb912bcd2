#pragma once
// Random draws. The programs seed from the clock right before they draw; tests seed
// with a fixed number instead.

#include <QtGlobal>

class IRandom {
public:
    virtual ~IRandom() = default;
    // Seeds from the clock.
    virtual void randomize() = 0;
    // The next number in [0, 1).
    virtual double rnd() = 0;
    // A whole number from 1 to n, each equally likely (n >= 1).
    int pick(int n);
};

class ClockSeededRandom : public IRandom {
public:
    explicit ClockSeededRandom(quint32 seed = 1);
    void randomize() override;
    double rnd() override;
    void seed(quint32 seed);

private:
    quint64 state_;
};
