/*
 * eventLoop waits through net_wait and ends the program by leaving the event loop with code 0. The
 * caption is the window's title.
 */
#include "context.h"

#include "shared/net_wait.h"

#include <QCoreApplication>
#include <QMainWindow>

ProgramEnd ProgramEnd::eventLoop()
{
    return {[](int seconds, QObject* context, std::function<void()> then) { net_wait(seconds, context, std::move(then)); },
            [] { QCoreApplication::exit(0); }};
}

QString MainContext::caption() const { return window.windowTitle(); }

void MainContext::setCaption(const QString& text) const { window.setWindowTitle(text); }
