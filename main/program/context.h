#pragma once
// What every subsystem of the main window may touch: the program-wide values, the
// window's shared fields and controls, the voices and the adapters, and the window's
// public procedures. The window makes one context and hands it to each subsystem.

#include "main/program/globals.h"
#include "main/window/main_controls.h"
#include "main/program/main_fields.h"
#include "platform/runtime/program_folder.h"
#include "platform/voice.h"

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class DictionaryStore;
struct FileDialogRequest;
class ErrorReporter;
class IBrowser;
class IClock;
class IDialogs;
class IHttp;
class IPlayer;
class IRandom;
class IShell;
class QMainWindow;
class QObject;
class Settings;

// How the program waits and ends. The program waits from single-shot timers and ends
// by leaving its event loop; tests run the continuation themselves.
struct ProgramEnd {
    std::function<void(int seconds, QObject* context, std::function<void()> then)> wait;
    std::function<void()> exit;

    static ProgramEnd eventLoop();
};

// The adapters the main window is made with.
struct MainServices {
    IVoiceEngine& voices;
    IPlayer& player;
    IBrowser& browser;
    IHttp& http;
    IDialogs& dialogs;
    IShell& shell;
    IClock& clock;
    IRandom& random;
    const Settings& settings;
    ProgramFolder folder;
    // Where the single-instance lock lives; empty: the user's runtime folder.
    QString lockFolder;
    // The screen the layout is computed for, in pixels; empty: the primary screen.
    std::function<QSize()> screenSize;
    ProgramEnd end = ProgramEnd::eventLoop();
};

// The public procedures of the main window, which its subsystems and the secondary
// windows call.
class MainProcedures {
public:
    virtual ~MainProcedures() = default;
    virtual void check_webTXT(int mode) = 0;
    virtual void net_setREAL(int mode) = 0;
    virtual void cboAddress_Click() = 0;
    virtual void netopen_FILEpage(const QString& address) = 0;
    virtual void no_TTS() = 0;
    virtual void net_stop_play(int kind) = 0;
};

struct MainContext {
    Globals& g;
    MainFields& f;
    MainControls& ui;
    QMainWindow& window;
    MainProcedures& procs;

    // The English reader (with events) and the Chinese reader; made by the voice set-up,
    // empty when it failed (tts_OK is then false). The exit path releases eVoice.
    std::unique_ptr<IVoice> eVoice;
    std::unique_ptr<IVoice> cnVoice;

    IVoiceEngine& voices;
    IPlayer& player;
    IBrowser& browser;
    IHttp& http;
    IDialogs& dialogs;
    IShell& shell;
    IClock& clock;
    IRandom& random;
    const Settings& settings;
    const ProgramFolder& folder;
    const ErrorReporter& reporter;
    DictionaryStore& dictionary;
    const ProgramEnd& end;

    // The window's caption, which doubles as its status line.
    QString caption() const;
    void setCaption(const QString& text) const;

    // Where an open dialog starts: the program's folder below it while wave_DIR is set,
    // else the current folder.
    QString dialogStartFolder(const QString& folder) const;
    // The file an open dialog chose; error 53 when it does not exist (32755 on cancel).
    QString chooseExistingFile(const FileDialogRequest& request) const;
};
