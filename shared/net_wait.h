#pragma once
// Where a procedure waited n seconds while the window kept working, the suite
// continues from a single-shot timer instead of blocking.

#include <QObject>
#include <QTimer>

// Runs `then` after `seconds`, unless `context` is destroyed first.
template <typename Fn>
void net_wait(int seconds, QObject* context, Fn&& then)
{
    QTimer::singleShot(seconds * 1000, context, std::forward<Fn>(then));
}
