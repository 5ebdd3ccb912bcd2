#pragma once
// The main window of Tovik. It owns the controls, makes the subsystems, each with its
// own state and handlers, and routes the controls' signals to them. The subsystems reach
// the controls, the program-wide values and the adapters through one context.

#include "main/program/context.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class AddressBar;
class DictionaryStore;
class ErrorReporter;
class FormLoad;
class MainLayout;
class ProgramSignatureCheck;
class ReadingAloud;
class Shutdown;
class SingleInstance;
class ToolsMenu;
class TrayAndLevel;
class VoiceSettings;

class Frm_netplay : public QMainWindow, public MainProcedures {
    Q_OBJECT
public:
    static QString programTitle();

    explicit Frm_netplay(MainServices services, QWidget* parent = nullptr);
    ~Frm_netplay() override;

    // The load; false when the program ended at once (another instance runs). Once it
    // has run, the work timers are started.
    bool Form_Load();
    // The program ended without its unload handlers (a refused second instance, the end
    // of the exit path).
    bool endedAtOnce() const { return endedAtOnce_; }

    // Public procedures of the window.
    void check_webTXT(int mode) override;
    void net_setREAL(int mode) override;
    void cboAddress_Click() override;
    void netopen_FILEpage(const QString& address) override;
    void no_TTS() override;
    void net_stop_play(int kind) override;

    MainContext& context() { return *ctx_; }
    Globals& globals() { return g_; }
    MainFields& fields() { return f_; }
    MainControls& controls() { return ui_; }
    MainLayout& layout() { return *layout_; }
    VoiceSettings& voiceSettings() { return *voice_; }
    AddressBar& addressBar() { return *address_; }
    TrayAndLevel& tray() { return *tray_; }
    Shutdown& shutdown() { return *shutdown_; }
    ToolsMenu& tools() { return *tools_; }
    DictionaryStore& dictionary() { return *dictionary_; }
    ReadingAloud& reading() { return *reading_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void connectMenus();
    void connectReading();
    void connectReaderEvents();
    void endAtOnce();
    QSize screenSize() const;

    MainServices s_;
    Globals g_;
    MainFields f_;
    MainControls ui_;
    std::unique_ptr<ErrorReporter> reporter_;
    std::unique_ptr<ProgramSignatureCheck> signature_;
    std::unique_ptr<DictionaryStore> dictionary_;
    std::unique_ptr<MainContext> ctx_;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<MainLayout> layout_;
    std::unique_ptr<VoiceSettings> voice_;
    std::unique_ptr<AddressBar> address_;
    std::unique_ptr<TrayAndLevel> tray_;
    std::unique_ptr<Shutdown> shutdown_;
    std::unique_ptr<ToolsMenu> tools_;
    std::unique_ptr<ReadingAloud> reading_;
    std::unique_ptr<FormLoad> formLoad_;
    // The browser owns its view; the window only shows it.
    QPointer<QWidget> browserView_;
    bool loaded_ = false;
    bool endedAtOnce_ = false;
};
