#pragma once
// How the demo servers end: Ctrl+C or a termination request, taken by the main thread.

#include <csignal>

class EndSignals {
public:
    // Blocks SIGINT and SIGTERM in this thread; threads started afterwards (the serving
    // ones) inherit the mask, so the signals reach wait() alone.
    EndSignals();
    // Returns once one of them has come.
    void wait();

private:
    sigset_t set_;
};
