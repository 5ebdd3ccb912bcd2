#include "main/window/frm_netplay.h"

#include "main/browse/address_bar.h"
#include "platform/browser.h"
#include "main/dictionary/dictionary_store.h"
#include "platform/widgets/image_list.h"
#include "main/layout/main_layout.h"
#include "main/follow/player_stop.h"
#include "platform/signature/program_signature.h"
#include "main/reading/reading_aloud.h"
#include "main/reading/voice_settings.h"
#include "shared/error_reporter.h"
#include "shared/single_instance.h"
#include "main/shutdown/shutdown.h"
#include "main/startup/form_load.h"
#include "main/tools/tools_menu.h"
#include "main/tray/tray_and_level.h"
#include "platform/voice.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

QString Frm_netplay::programTitle() { return QStringLiteral("Tovik(Ver5.89)"); }

Frm_netplay::Frm_netplay(MainServices services, QWidget* parent) : QMainWindow(parent), s_(std::move(services))
{
    setWindowTitle(programTitle());
    setWindowIcon(imagelist::icon(picture::AboutStep1));
    buildMainControls(ui_, *this, s_.player, s_.browser);
    browserView_ = ui_.WebIE;

    reporter_ = std::make_unique<ErrorReporter>(s_.dialogs, [this](const QString& text) { setWindowTitle(text); });
    signature_ = std::make_unique<ProgramSignatureCheck>(s_.http, s_.settings);
    dictionary_ = std::make_unique<DictionaryStore>(
        s_.folder, s_.dialogs, s_.shell, *reporter_, s_.settings,
        MainCaption{[this] { return windowTitle(); }, [this](const QString& text) { setWindowTitle(text); },
                    programTitle()});
    ctx_.reset(new MainContext{g_, f_, ui_, *this, *this, nullptr, nullptr, s_.voices, s_.player, s_.browser, s_.http,
                               s_.dialogs, s_.shell, s_.clock, s_.random, s_.settings, s_.folder, *reporter_,
                               *dictionary_, s_.end});
    instance_ = std::make_unique<SingleInstance>(QStringLiteral("Tovik"), s_.lockFolder);

    layout_ = std::make_unique<MainLayout>(*ctx_);
    voice_ = std::make_unique<VoiceSettings>(*ctx_);
    address_ = std::make_unique<AddressBar>(*ctx_);
    tray_ = std::make_unique<TrayAndLevel>(*ctx_);
    shutdown_ = std::make_unique<Shutdown>(*ctx_, [this] { endAtOnce(); });
    tools_ = std::make_unique<ToolsMenu>(ui_.menus.menu_toviktool,
                                         ToolsMenu::Services{s_.http, s_.dialogs, s_.shell, *signature_, *reporter_,
                                                             s_.folder, g_.tool_HOST});
    reading_ = std::make_unique<ReadingAloud>(*ctx_);
    formLoad_ = std::make_unique<FormLoad>(
        *ctx_, FormLoad::Subsystems{*voice_, *layout_, *tray_, *address_, *tools_, *instance_, [this] { return screenSize(); },
                               [this] { endAtOnce(); },
                               [this] {
                                   reading_->opennot_readENGLISH();
                                   reading_->opennot_readCHINESE();
                               }});

    connectControls();
    connectMenus();
    connectReading();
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
    // The reader outlives the reading subsystem its events reach.
    if (ctx_->eVoice)
        ctx_->eVoice->disconnect(this);
    delete ui_.client;
    ui_.client = nullptr;
}

QSize Frm_netplay::screenSize() const
{
    if (s_.screenSize)
        return s_.screenSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

bool Frm_netplay::Form_Load()
{
    const bool running = formLoad_->Form_Load();
    loaded_ = true;
    connectReaderEvents();
    if (running) {
        for (QTimer* t : {ui_.Timer1, ui_.Timer2, ui_.Timer3, ui_.Timer4, ui_.Timer5})
            t->start();
    }
    return running;
}

void Frm_netplay::endAtOnce()
{
    endedAtOnce_ = true;
    s_.end.exit();
}

void Frm_netplay::check_webTXT(int mode) { layout_->check_webTXT(mode); }
void Frm_netplay::net_setREAL(int mode) { layout_->net_setREAL(mode); }
void Frm_netplay::cboAddress_Click() { address_->cboAddress_Click(); }
void Frm_netplay::netopen_FILEpage(const QString& address) { address_->netopen_FILEpage(address); }
void Frm_netplay::no_TTS() { voice_->no_TTS(); }
void Frm_netplay::net_stop_play(int kind) { ::net_stop_play(g_, s_.player, kind); }

void Frm_netplay::connectControls()
{
    MainControls& ui = ui_;
    AddressBar* a = address_.get();
    VoiceSettings* v = voice_.get();

    connect(&s_.browser, &IBrowser::navigateComplete, this, [a](const QString& url) { a->WebIE_NavigateComplete2(url); });
    connect(&s_.browser, &IBrowser::downloadComplete, this, [a] { a->WebIE_DownloadComplete(); });
    connect(&s_.browser, &IBrowser::progressChange, this, [a](int p, int max) { a->WebIE_ProgressChange(p, max); });
    connect(ui.timTimer, &QTimer::timeout, this, [a] { a->timTimer_Timer(); });
    connect(ui.cboAddress, qOverload<int>(&QComboBox::activated), this, [a] { a->cboAddress_Click(); });
    ui.cboAddress->lineEdit()->installEventFilter(this);
    connect(ui.Cmd_back, &QToolButton::clicked, this, [a] { a->Cmd_back_Click(); });
    connect(ui.cmd_go, &QToolButton::clicked, this, [a] { a->cmd_go_Click(); });
    connect(ui.cmd_stop, &QToolButton::clicked, this, [a] { a->cmd_stop_Click(); });
    connect(ui.cmd_refrensh, &QToolButton::clicked, this, [a] { a->cmd_refrensh_Click(); });
    connect(ui.cmd_home, &QToolButton::clicked, this, [a] { a->cmd_home_Click(); });
    connect(ui.cmd_search, &QToolButton::clicked, this, [a] { a->cmd_search_Click(); });
    connect(ui.CMD_OPEN, &QToolButton::clicked, this, [a] { a->CMD_OPEN_Click(); });
    connect(ui.Image3, &QToolButton::clicked, this, [a] { a->Image3_Click(); });

    connect(ui.cmd_check, &QToolButton::clicked, this, [this] { layout_->cmd_check_Click(); });
    connect(ui.CMD_ABOUT, &QToolButton::clicked, this, [this] { tray_->CMD_ABOUT_Click(); });

    connect(ui.VoiceCB, qOverload<int>(&QComboBox::activated), this, [v] { v->VoiceCB_Click(); });
    connect(ui.FormatCB, qOverload<int>(&QComboBox::activated), this, [v] { v->FormatCB_Click(); });
    connect(ui.RateSldr, &QSlider::valueChanged, this, [v](int value) { v->RateSldr_Change(value); });
    connect(ui.Option_e, &QRadioButton::clicked, this, [v] { v->Option_e_Click(); });
    connect(ui.Option_ec, &QRadioButton::clicked, this, [v] { v->Option_ec_Click(); });
    connect(ui.Cmd_en_speker_ok, &QAbstractButton::clicked, this, [v] { v->Cmd_en_speker_ok_Click(); });
    connect(ui.cmd_web, &QToolButton::clicked, this, [v] { v->cmd_web_Click(); });

    // Right-button presses open pop-up menus.
    for (QWidget* w : std::initializer_list<QWidget*>{ui.cmd_web, ui.Label_english, ui.Label_chinese, ui.CMD_OPEN})
        w->installEventFilter(this);
}

void Frm_netplay::connectMenus()
{
    const MainMenus& m = ui_.menus;
    auto wire = [this](QAction* action, auto handler) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, handler);
    };
    wire(m.menu_exit, [this] { shutdown_->menu_exit_Click(); });
    wire(m.menu_outtovik, [this] { shutdown_->menu_outtovik_Click(); });
    wire(m.menu_intovik, [this] { tray_->menu_intovik_Click(); });
    wire(m.workmenu_aboutme, [this] { tray_->workmenu_aboutme_Click(); });
    wire(m.menu_show_0order, [this] { tray_->menu_show_0order_Click(); });
    wire(m.menu_show_normal, [this] { tray_->menu_show_normal_Click(); });
    wire(m.menu_engsong, [this] { address_->menu_engsong_Click(); });
    wire(m.menu_lishui, [this] { address_->menu_lishui_Click(); });
    wire(m.menu_mehome, [this] { address_->menu_mehome_Click(); });
    wire(m.menu_rowcell, [this] { tools_->menu_rowcell_Click(); });
    wire(m.pop_menu_Cmd_web_settts, [this] { voice_->pop_menu_Cmd_web_settts_Click(); });
    wire(m.pop_menu_set_tts, [this] { voice_->pop_menu_set_tts_Click(); });
}

void Frm_netplay::connectReading()
{
    const MainMenus& m = ui_.menus;
    ReadingAloud* r = reading_.get();
    ReadingLoop* loop = &r->loop();
    PlanOpeners* plans = &r->plans();
    WholeTextReading* whole = &r->wholeText();
    auto wire = [this](QAction* action, auto handler) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, handler);
    };

    connect(ui_.Timer5, &QTimer::timeout, this, [loop] { loop->Timer5_Timer(); });
    for (QToolButton* b : {ui_.UpDown_r_up, ui_.UpDown_r_down})
        b->setEnabled(true);
    connect(ui_.UpDown_r_up, &QToolButton::clicked, this, [loop] { loop->UpDown_r_UpClick(); });
    connect(ui_.UpDown_r_down, &QToolButton::clicked, this, [loop] { loop->UpDown_r_DownClick(); });

    wire(m.menu_openEC, [plans] { plans->menu_openEC_Click(); });
    wire(m.menu_readen, [whole] { whole->menu_readen_Click(); });
    wire(m.menu_readen_concentence, [plans] { plans->menu_readen_concentence_Click(); });
    wire(m.menu_readen_complex, [plans] { plans->menu_readen_complex_Click(); });
    wire(m.menu_readen_select, [plans] { plans->menu_readen_select_Click(); });

    wire(m.pop_menu_Cmd_web_readpage2, [whole] { whole->pop_menu_Cmd_web_readpage2_Click(); });
    wire(m.pop_menu_Cmd_web_readpage, [whole] { whole->pop_menu_Cmd_web_readpage_Click(); });
    wire(m.pop_menu_Cmd_web_readtext, [r] { r->pop_menu_Cmd_web_readtext_Click(); });
    wire(m.pop_menu_Cmd_web_readcentence, [r] { r->pop_menu_Cmd_web_readcentence_Click(); });
    wire(m.pop_menu_Cmd_web_readcomplex, [r] { r->pop_menu_Cmd_web_readcomplex_Click(); });
    wire(m.pop_menu_Cmd_web_readselect, [r] { r->pop_menu_Cmd_web_readselect_Click(); });
    wire(m.pop_menu_Cmd_web_stop, [whole] { whole->pop_menu_Cmd_web_stop_Click(); });
    wire(m.pop_menu_stop_tts, [whole] { whole->pop_menu_stop_tts_Click(); });
    wire(m.pop_menu_Cmd_web_readtext2, [whole] { whole->pop_menu_Cmd_web_readtext2_Click(); });
    wire(m.pop_menu_Cmd_web_readtextselect, [whole] { whole->pop_menu_Cmd_web_readtextselect_Click(); });
}

// The English reader exists once the load has set up the voices (not when speech failed).
void Frm_netplay::connectReaderEvents()
{
    IVoice* english = ctx_->eVoice.get();
    if (!english)
        return;
    WholeTextReading* whole = &reading_->wholeText();
    connect(english, &IVoice::endStream, this, [whole](int stream) { whole->eVoice_EndStream(stream); });
    connect(english, &IVoice::sentence, this,
            [whole](int stream, int position, int length) { whole->eVoice_Sentence(stream, position, length); });
    connect(english, &IVoice::viseme, this, [whole](int stream, int shape) { whole->eVoice_Viseme(stream, shape); });
}

bool Frm_netplay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == ui_.cboAddress->lineEdit()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            address_->cboAddress_KeyPress(13);
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->globalPosition().toPoint();
        if (watched == ui_.cmd_web)
            voice_->cmd_web_MouseDown(mouse->button(), at);
        else if (watched == ui_.Label_english)
            voice_->Label_english_MouseDown(mouse->button(), at);
        else if (watched == ui_.Label_chinese)
            voice_->Label_chinese_MouseDown(mouse->button(), at);
        else if (watched == ui_.CMD_OPEN)
            address_->CMD_OPEN_MouseDown(mouse->button(), at);
    }
    return QMainWindow::eventFilter(watched, event);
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
