/*
 * Real adapters: waiting goes through net_wait, and ending leaves the event loop with 0.
 */
#include "main/program/adapters.h"

#include "shared/net_wait.h"

#include <QCoreApplication>

ProgramEnd ProgramEnd::eventLoop()
{
    return {[](int seconds, QObject* context, std::function<void()> then) { net_wait(seconds, context, std::move(then)); },
            [] { QCoreApplication::exit(0); }};
}
