#include "main/window/frm_netplay.h"

#include "main/aux/aux_routes.h"
#include "main/aux/aux_windows.h"
#include "main/browse/address_bar.h"
#include "main/browse/address_routes.h"
#include "main/browse/list_panel.h"
#include "main/browse/list_panel_routes.h"
#include "main/browse/search_part.h"
#include "main/browse/search_routes.h"
#include "main/controls/wiring.h"
#include "main/dictionary/dictionary_routes.h"
#include "main/dictionary/dictionary_store.h"
#include "main/dictionary/dictionary_windows.h"
#include "main/follow/follow_along.h"
#include "main/follow/follow_routes.h"
#include "main/follow/transport_control.h"
#include "main/layout/main_layout.h"
#include "main/pages/menu_pages.h"
#include "main/pages/menu_pages_routes.h"
#include "main/reading/readers.h"
#include "main/reading/reading_aloud.h"
#include "main/reading/reading_routes.h"
#include "main/reading/voice_settings.h"
#include "main/shutdown/shutdown.h"
#include "main/startup/form_load.h"
#include "main/textbox/text_box_edit.h"
#include "main/textbox/text_box_routes.h"
#include "main/tools/tools_menu.h"
#include "main/tray/tray_and_level.h"
#include "platform/signature/program_signature.h"
#include "platform/widgets/image_list.h"
#include "shared/error_reporter.h"
#include "shared/single_instance.h"

#include <QAction>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

QString Frm_netplay::programTitle() { return QStringLiteral("Tovik(Ver5.89)"); }

Frm_netplay::Frm_netplay(const MainAdapters& adapters, IPlayer& player, IBrowser& browser, QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(programTitle());
    setWindowIcon(imagelist::icon(picture::AboutStep1));
    buildMainControls(ui_, *this, player, browser);
    browserView_ = ui_.WebIE;

    reporter_ = std::make_unique<ErrorReporter>(adapters.dialogs, [this](const QString& text) { setWindowTitle(text); });
    ctx_ = std::make_unique<MainContext>(adapters, player, browser, g_, f_, ui_, *this, *reporter_);
    MainContext& m = *ctx_;
    signature_ = std::make_unique<ProgramSignatureCheck>(m.http, m.settings);
    dictionary_ = std::make_unique<DictionaryStore>(
        m.folder, m.dialogs, m.shell, *reporter_, m.settings,
        MainCaption{[this] { return windowTitle(); }, [this](const QString& text) { setWindowTitle(text); },
                    programTitle()});
    instance_ = std::make_unique<SingleInstance>(QStringLiteral("Tovik"), m.lockFolder);

    // Each subsystem after the ones it uses.
    layout_ = std::make_unique<MainLayout>(m);
    address_ = std::make_unique<AddressBar>(m, *layout_);
    transport_ = std::make_unique<TransportControl>(m);
    readers_ = std::make_unique<Readers>(m, *address_);
    voice_ = std::make_unique<VoiceSettings>(m, *readers_, *layout_, *address_);
    reading_ = std::make_unique<ReadingAloud>(m, *readers_, *layout_, *address_, *transport_, *dictionary_);
    follow_ = std::make_unique<FollowAlong>(m, *readers_, *layout_, *address_, *transport_);
    dictionaryWindows_ = std::make_unique<DictionaryWindows>(m, *dictionary_, *transport_);
    list_ = std::make_unique<ListPanel>(m, *layout_, *readers_, *transport_);
    search_ = std::make_unique<SearchPart>(m, *address_, *layout_);
    tray_ = std::make_unique<TrayAndLevel>(m);
    shutdown_ = std::make_unique<Shutdown>(m, *readers_, [this] { endAtOnce(); });
    tools_ = std::make_unique<ToolsMenu>(ui_.menus.menu_toviktool,
                                         ToolsMenu::Services{m.http, m.background, m.dialogs, m.shell, *signature_,
                                                             *reporter_, m.folder, g_.tool_HOST, m.ending});
    textBox_ = std::make_unique<TextBoxEdit>(m, *layout_);
    pages_ = std::make_unique<MenuPages>(m, *address_);
    aux_ = std::make_unique<AuxWindows>(m, *address_);
    formLoad_ = std::make_unique<FormLoad>(
        m, FormLoad::Subsystems{*readers_, *voice_, *layout_, *tray_, *address_, *transport_, *reading_, *tools_,
                                *instance_, [this] { return workArea(); }, [this] { endAtOnce(); }});

    connectWindowCommands();
    connectAddressBar(this, ui_, browser, *address_);
    connectReading(this, ui_, *reading_, *readers_, *voice_);
    connectListPanel(this, ui_, *list_);
    connectSearch(this, ui_, *search_);
    connectTextBox(this, ui_, *textBox_, *layout_);
    connectMenuPages(this, ui_, *pages_);
    connectFollowAlong(this, ui_, player, *follow_);
    connectAuxWindows(this, ui_, *aux_);
    connectDictionary(this, ui_, browser, *layout_, *dictionaryWindows_);
    // A change of the client area's size lays the window out again.
    ui_.client->installEventFilter(this);
    // The work timers Timer1..Timer5 belong to the reading and follow-along subsystems, which
    // connect their handlers to them; Form_Load starts them once the window has loaded.

    // Any end of the event loop other than the exit path (the end of the session, a
    // termination signal) still marks the program as ended.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        if (loaded_ && !endedAtOnce_)
            shutdown_->Form_Unload();
    });
}

Frm_netplay::~Frm_netplay()
{
    // The browser deletes its view itself (before its profile); the controls go first,
    // while the subsystems their signals reach still exist.
    if (browserView_)
        browserView_->setParent(nullptr);
    delete ui_.client;
    ui_.client = nullptr;
}

QRect Frm_netplay::workArea() const
{
    if (ctx_->workArea)
        return ctx_->workArea();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

bool Frm_netplay::Form_Load()
{
    const bool running = formLoad_->Form_Load();
    loaded_ = true;
    if (running) {
        for (QTimer* t : {ui_.Timer1, ui_.Timer2, ui_.Timer3, ui_.Timer4, ui_.Timer5})
            t->start();
    }
    return running;
}

void Frm_netplay::endAtOnce()
{
    endedAtOnce_ = true;
    ctx_->end.exit();
}

// The window's own commands: the view switch, the window level, the tray and the exit.
void Frm_netplay::connectWindowCommands()
{
    const MainMenus& m = ui_.menus;
    connect(ui_.cmd_check, &QToolButton::clicked, this, [this] { layout_->cmd_check_Click(); });
    connect(ui_.CMD_ABOUT, &QToolButton::clicked, this, [this] { tray_->CMD_ABOUT_Click(); });
    wire(this, m.menu_exit, [this] { shutdown_->menu_exit_Click(); });
    wire(this, m.menu_outtovik, [this] { shutdown_->menu_outtovik_Click(); });
    wire(this, m.menu_intovik, [this] { tray_->menu_intovik_Click(); });
    wire(this, m.workmenu_aboutme, [this] { tray_->workmenu_aboutme_Click(); });
    wire(this, m.menu_me, [this] { tray_->workmenu_aboutme_Click(); });
    wire(this, m.menu_show_0order, [this] { tray_->menu_show_0order_Click(); });
    wire(this, m.menu_show_normal, [this] { tray_->menu_show_normal_Click(); });
    wire(this, m.menu_rowcell, [this] { tools_->menu_rowcell_Click(); });
}

void Frm_netplay::closeEvent(QCloseEvent* event)
{
    // The window never closes by itself: the exit path ends the whole program.
    event->ignore();
    shutdown_->Form_QueryUnload();
}

void Frm_netplay::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        tray_->Form_Resize();
}

void Frm_netplay::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!loaded_ || fittedToWorkArea_)
        return;
    fittedToWorkArea_ = true;
    // The window system's frame is known once the window is shown; the load could only lay
    // the window out without it. Frame and all, the window starts inside the work area.
    const QRect area = workArea();
    const QRect outer = frameGeometry();
    if (area.contains(outer))
        return;
    const QSize frame = outer.size() - size();
    resize(size().boundedTo(area.size() - frame));
    move(area.topLeft());
}

bool Frm_netplay::eventFilter(QObject* watched, QEvent* event)
{
    // The first size the window is shown with is the one the load laid it out for; every
    // later change (maximised, restored, the border dragged) places the controls, the band
    // and the position bar again. A minimised window keeps its layout.
    if (watched == ui_.client && event->type() == QEvent::Resize && loaded_ && !isMinimized()) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->oldSize().isValid() && resize->size() != resize->oldSize()) {
            layout_->applyClientLayout(resize->size());
            follow_->display().windowResized();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
