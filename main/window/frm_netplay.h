#pragma once
// The main window of Tovik. It owns the controls, makes the subsystems in the order in
// which they depend on each other, each with its own state and handlers and only the
// neighbours' interfaces it uses, and routes the controls' signals to them.

#include "main/program/context.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class AddressBar;
class AuxWindows;
class DictionaryStore;
class DictionaryWindows;
class ErrorReporter;
class FollowAlong;
class FormLoad;
class ListPanel;
class MainLayout;
class MenuPages;
class ProgramSignatureCheck;
class Readers;
class ReadingAloud;
struct SearchPart;
class Shutdown;
class SingleInstance;
class TextBoxEdit;
class ToolsMenu;
class TransportControl;
class TrayAndLevel;
class VoiceSettings;

class Frm_netplay : public QMainWindow {
    Q_OBJECT
public:
    static QString programTitle();

    Frm_netplay(const MainAdapters& adapters, IPlayer& player, IBrowser& browser, QWidget* parent = nullptr);
    ~Frm_netplay() override;

    // The load; false when the program ended at once (another instance runs). Once it
    // has run, the work timers are started.
    bool Form_Load();
    // The program ended without its unload handlers (a refused second instance, the end
    // of the exit path).
    bool endedAtOnce() const { return endedAtOnce_; }

    MainContext& context() { return *ctx_; }
    Globals& globals() { return g_; }
    MainFields& fields() { return f_; }
    MainControls& controls() { return ui_; }
    MainLayout& layout() { return *layout_; }
    AddressBar& addressBar() { return *address_; }
    ListPanel& listPanel() { return *list_; }
    SearchPart& search() { return *search_; }
    TransportControl& transport() { return *transport_; }
    Readers& readers() { return *readers_; }
    VoiceSettings& voiceSettings() { return *voice_; }
    ReadingAloud& reading() { return *reading_; }
    FollowAlong& follow() { return *follow_; }
    DictionaryStore& dictionary() { return *dictionary_; }
    DictionaryWindows& dictionaryWindows() { return *dictionaryWindows_; }
    TrayAndLevel& tray() { return *tray_; }
    Shutdown& shutdown() { return *shutdown_; }
    ToolsMenu& tools() { return *tools_; }
    TextBoxEdit& textBox() { return *textBox_; }
    MenuPages& pages() { return *pages_; }
    AuxWindows& auxWindows() { return *aux_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void connectWindowCommands();
    void endAtOnce();
    QRect workArea() const;

    Globals g_;
    MainFields f_;
    MainControls ui_;
    std::unique_ptr<ErrorReporter> reporter_;
    std::unique_ptr<MainContext> ctx_;
    std::unique_ptr<ProgramSignatureCheck> signature_;
    std::unique_ptr<DictionaryStore> dictionary_;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<MainLayout> layout_;
    std::unique_ptr<AddressBar> address_;
    std::unique_ptr<TransportControl> transport_;
    std::unique_ptr<Readers> readers_;
    std::unique_ptr<VoiceSettings> voice_;
    std::unique_ptr<ReadingAloud> reading_;
    std::unique_ptr<FollowAlong> follow_;
    std::unique_ptr<DictionaryWindows> dictionaryWindows_;
    std::unique_ptr<ListPanel> list_;
    std::unique_ptr<SearchPart> search_;
    std::unique_ptr<TrayAndLevel> tray_;
    std::unique_ptr<Shutdown> shutdown_;
    std::unique_ptr<ToolsMenu> tools_;
    std::unique_ptr<TextBoxEdit> textBox_;
    std::unique_ptr<MenuPages> pages_;
    std::unique_ptr<AuxWindows> aux_;
    std::unique_ptr<FormLoad> formLoad_;
    // The browser owns its view; the window only shows it.
    QPointer<QWidget> browserView_;
    bool loaded_ = false;
    bool fittedToWorkArea_ = false;
    bool endedAtOnce_ = false;
};
