#pragma once
// What every subsystem of the main window may touch: the adapters, the program-wide
// values, the window's shared fields and controls, its caption and the error reporter.
// What one subsystem may ask of another goes through that subsystem's own interface
// (ViewSwitch, Navigation, Transport, Speech), handed to it at construction.

#include "main/controls/main_controls.h"
#include "main/program/adapters.h"
#include "main/program/globals.h"
#include "main/program/main_fields.h"
#include "platform/background_work.h"
#include "platform/dialogs.h"

#include <QString>
#include <functional>

class ErrorReporter;
class IBrowser;
class IPlayer;
class QMainWindow;

struct MainContext : MainAdapters {
    MainContext(const MainAdapters& adapters, IPlayer& player, IBrowser& browser, Globals& g, MainFields& f,
                MainControls& ui, QMainWindow& window, const ErrorReporter& reporter);

    IPlayer& player;
    IBrowser& browser;
    Globals& g;
    MainFields& f;
    MainControls& ui;
    QMainWindow& window;
    const ErrorReporter& reporter;
    // Raised when the exit has been answered Yes: the window's transfers end, and what
    // they found is not acted on during the farewell.
    WorkCancel ending;

    // The window's caption, which doubles as its status line.
    QString caption() const;
    void setCaption(const QString& text) const;

    // The window's outer width (twips).
    int formWidth() const;

    // Where an open dialog starts: the program's folder below it while wave_DIR is set,
    // else the current folder.
    QString dialogStartFolder(const QString& folder) const;
    // An open dialog's request that starts where dialogStartFolder says.
    FileDialogRequest openRequest(const QString& title, const QString& folder, const QString& filter,
                                  const QString& defaultName = {}) const;
    // The file an open dialog chose, kept as dialog_FILENAME; error 53 when it does not
    // exist (32755 on cancel).
    QString chooseExistingFile(const FileDialogRequest& request) const;
    // Asks for an existing file and continues with its path; a cancelled dialog, a
    // missing file and any run-time error of `then` go to the error reporter (mode 1).
    void withChosenFile(const FileDialogRequest& request, const std::function<void(const QString&)>& then) const;
};
