/*
 * The shared context's helpers: the caption and outer width are read straight from the main
 * window, and the open-dialog path runs from request to chosen file. withChosenFile runs
 * chooseExistingFile inside the error reporter, so an error raised for a missing file stops before
 * the continuation runs.
 */
#include "main/program/context.h"

#include "platform/dialogs.h"
#include "platform/runtime/file_queries.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/twips.h"
#include "shared/error_reporter.h"

#include <QDir>
#include <QMainWindow>

MainContext::MainContext(const MainAdapters& adapters, IPlayer& player, IBrowser& browser, Globals& g, MainFields& f,
                         MainControls& ui, QMainWindow& window, const ErrorReporter& reporter)
    : MainAdapters(adapters), player(player), browser(browser), g(g), f(f), ui(ui), window(window), reporter(reporter)
{
}

QString MainContext::caption() const { return window.windowTitle(); }

void MainContext::setCaption(const QString& text) const { window.setWindowTitle(text); }

// The frame geometry includes the window's border, converted here from pixels to twips.
int MainContext::formWidth() const { return twips::fromPixels(window.frameGeometry().width()); }

QString MainContext::dialogStartFolder(const QString& folder) const
{
    // this->folder is the adapters' program folder, not the parameter of the same name.
    return f.wave_DIR ? this->folder.path(folder) : QDir::currentPath();
}

FileDialogRequest MainContext::openRequest(const QString& title, const QString& folder, const QString& filter,
                                           const QString& defaultName) const
{
    FileDialogRequest request;
    request.title = title;
    request.startFolder = dialogStartFolder(folder);
    request.filter = filter;
    request.defaultName = defaultName;
    return request;
}

QString MainContext::chooseExistingFile(const FileDialogRequest& request) const
{
    const QString path = dialogs.openFile(request);
    // The path is kept before the existence check, so a missing or cancelled choice still replaces
    // dialog_FILENAME.
    f.dialog_FILENAME = path;
    if (!files::fileExists(path))
        vb::raise(vb::kFileNotFound);
    return path;
}

void MainContext::withChosenFile(const FileDialogRequest& request, const std::function<void(const QString&)>& then) const
{
    reporter.guarded(1, QString(), [&] { then(chooseExistingFile(request)); });
}
