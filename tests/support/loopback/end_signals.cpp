/*
 * Blocks SIGINT and SIGTERM when constructed, and later waits for either of them synchronously
 * with sigwait.
 */
#include "tests/support/loopback/end_signals.h"

#include <pthread.h>

EndSignals::EndSignals()
{
    sigemptyset(&set_);
    sigaddset(&set_, SIGINT);
    sigaddset(&set_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set_, nullptr);
}

void EndSignals::wait()
{
    int received = 0;
    sigwait(&set_, &received);
}
