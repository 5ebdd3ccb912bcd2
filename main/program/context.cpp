#include "main/program/context.h"

#include "platform/dialogs.h"
#include "platform/runtime/file_queries.h"
#include "platform/runtime/vb_error.h"
#include "shared/net_wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>

ProgramEnd ProgramEnd::eventLoop()
{
    return {[](int seconds, QObject* context, std::function<void()> then) { net_wait(seconds, context, std::move(then)); },
            [] { QCoreApplication::exit(0); }};
}

QString MainContext::caption() const { return window.windowTitle(); }

void MainContext::setCaption(const QString& text) const { window.setWindowTitle(text); }

QString MainContext::dialogStartFolder(const QString& folder) const
{
    return f.wave_DIR ? this->folder.path(folder) : QDir::currentPath();
}

QString MainContext::chooseExistingFile(const FileDialogRequest& request) const
{
    const QString path = dialogs.openFile(request);
    if (!files::fileExists(path))
        vb::raise(vb::kFileNotFound);
    return path;
}
