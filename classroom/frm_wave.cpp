/*
 * Builds the classroom's main window: menus, four views sharing one rectangle, the playback bar
 * and slider, and the back-up frame, all laid out in twips from the screen size. Logging on to a
 * server and opening a directory each run a fetch on the background worker. busy_ holds off a
 * second one while one is pending, until its answer handler (or hiding the window) sets it back to
 * kIdle. The answer handlers fill the directory or lesson grid. A double click on a lesson hands
 * it to LessonPlayback, which works with the player, browser, bar, slider and lesson table given
 * to it here. Form_Load runs after construction and lays out the window, shows the directory view
 * and starts the timer that drives playback.
 */
#include "classroom/frm_wave.h"

#include "classroom/back_up_frame.h"
#include "classroom/lesson_playback.h"
#include "platform/browser.h"
#include "platform/dialogs.h"
#include "platform/mpv/arriving_player.h"
#include "platform/player.h"
#include "platform/runtime/vb_error.h"
#include "platform/runtime/vb_strings.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/grid_mark.h"
#include "platform/widgets/mouse_press.h"
#include "platform/widgets/position_bar.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/twips.h"
#include "shared/error_reporter.h"
#include "shared/player_errors.h"
#include "shared/shell_open.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QTimer>

namespace {

// Row 0 is the heading, which leaves data rows 1 through kLastListRow (500).
constexpr int kListRows = 501;
constexpr int kLastListRow = kListRows - 1;
// Where the browser, and the bar above it, begin on the window.
constexpr int kBrowserLeft = 195;
// This is the top, in twips, of the rectangle shared by the four views.
constexpr int kBrowserTop = 465;
// The slider sits directly below the views and is kSliderHeight twips high.
constexpr int kSliderHeight = 300;
// These are the largest sizes of the back-up frame; applyLayout narrows it when the views are
// narrower.
constexpr int kBackUpWidth = 9000;
constexpr int kBackUpHeight = 4200;
// The fixed column of row numbers.
constexpr int kNumberColumn = 600;

// These names are also shown as the directory grid's heading and in the logon menu captions, where
// captionLogon appends a state to them.
const QString kServer1 = QStringLiteral("Tovik服务器1");
const QString kServer2 = QStringLiteral("Tovik服务器2");
const QString kNotLoggedOn = QStringLiteral("(未登录)");

// Column 0 holds row numbers, column 1's heading is replaced by a server or directory name, and
// column 2 holds the names that clicks and double clicks act on.
FlexGrid* makeListGrid(QWidget* parent, const char* heading1, const char* heading2)
{
    auto* grid = new FlexGrid(parent);
    grid->setRows(kListRows);
    grid->setCols(3);
    grid->setColWidth(0, kNumberColumn);
    grid->setTextMatrix(0, 0, QStringLiteral("序号"));
    grid->setTextMatrix(0, 1, QString::fromUtf8(heading1));
    grid->setTextMatrix(0, 2, QString::fromUtf8(heading2));
    return grid;
}

// Rows after `count` lose their number and name; column 1 keeps its text.
void emptyRowsAfter(FlexGrid& grid, int count)
{
    // With count 0 every data row is cleared; with count kLastListRow the loop does not run.
    for (int r = count + 1; r <= kLastListRow; ++r) {
        grid.setTextMatrix(r, 0, QString());
        grid.setTextMatrix(r, 2, QString());
    }
}

}  // namespace

ToolIdentity Frm_wave::toolIdentity()
{
    return {QStringLiteral("Classura"), 106, QStringLiteral("Classura程序必须在Tovik.exe主程序位置运行！")};
}

Frm_wave::Frm_wave(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent)
    : ToolWindow(frame, adapters.dialogs, parent),
      a_(adapters),
      work_(adapters.background, *this),
      reporter_(std::make_unique<ErrorReporter>(adapters.dialogs, [this](const QString& text) { setWindowTitle(text); })),
      servers_(adapters.settings),
      hostPath_(servers_.server1)
{
    // Without a player factory, player_ stays null and Form_Load reports it. The factory can also
    // return null, leaving its reason in noPlayerWhy_.
    if (a_.makePlayer) {
        player_ = a_.makePlayer(PlayerPanels::None, &noPlayerWhy_);
        if (player_)
            reportPlayerErrors(*player_, dialogs_, this);
    }
    // The browser is made before buildControls, which moves its view onto the surface.
    browser_ = a_.makeBrowser();
    buildMenus();
    buildControls();
}

// This runs before the base class deletes the child widgets, so the view is taken off the surface
// here to keep it from being deleted twice.
Frm_wave::~Frm_wave()
{
    // The browser deletes its own view.
    browser_->view()->setParent(nullptr);
}

void Frm_wave::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    menu_hide = file->addAction(QStringLiteral("隐藏"), this, &Frm_wave::menu_hide_Click);
    menu_exit = file->addAction(QStringLiteral("退出"), this, &Frm_wave::menu_exit_Click);
    QMenu* logon = menuBar()->addMenu(QStringLiteral("登录(&L)"));
    menu_login1 = logon->addAction(kServer1 + kNotLoggedOn, this, &Frm_wave::menu_login1_Click);
    menu_login2 = logon->addAction(kServer2 + kNotLoggedOn, this, &Frm_wave::menu_login2_Click);
    QMenu* look = menuBar()->addMenu(QStringLiteral("查看(&C)"));
    menu_view_dir = look->addAction(QStringLiteral("目录列表"), this, [this] { showView(ClassroomView::Directories); });
    menu_view_file = look->addAction(QStringLiteral("文件列表"), this, [this] { showView(ClassroomView::Lessons); });
    menu_view_text = look->addAction(QStringLiteral("文本框"), this, [this] { showView(ClassroomView::Text); });
    menu_view_web = look->addAction(QStringLiteral("浏览器"), this, [this] { showView(ClassroomView::Browser); });
    // The playback menu actions get no slot here; buildControls connects them once the playback
    // object exists.
    menu_play = menuBar()->addAction(QStringLiteral("播放(&P)"));
    menu_pause = menuBar()->addAction(QStringLiteral("暂停(&U)"));
    menu_resume = menuBar()->addAction(QStringLiteral("继续(&R)"));
    menu_stop = menuBar()->addAction(QStringLiteral("停止(&S)"));
    menu_back = menuBar()->addAction(QStringLiteral("后备(&B)"));
    menu_help = menuBar()->addAction(QStringLiteral("帮助(&H)"), this, &Frm_wave::menu_help_Click);
}

void Frm_wave::buildControls()
{
    surface = new QWidget(this);
    setCentralWidget(surface);

    browser_->view()->setParent(surface);
    WEBtxt = new RichTextBox(surface);
    webGrid_dir = makeListGrid(surface, "服务器名称", "目录名称(双击展开目录)");
    webGrid_file = makeListGrid(surface, "目录名称", "文件名称(双击打开文件)");
    timeBar = new PositionBar(surface);
    Slider1 = new QSlider(Qt::Horizontal, surface);
    Slider1->setRange(0, 100);
    // It shows the progress only.
    Slider1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Slider1->setFocusPolicy(Qt::NoFocus);
    Timer1 = new QTimer(this);
    // Each timeout calls the playback's Timer1_Timer every 300 ms; the timer is started in
    // Form_Load.
    Timer1->setInterval(300);

    // The player is passed as a pointer that may be null; the window itself is the ClassroomWindow
    // that the playback asks to switch views.
    playback_ = std::make_unique<LessonPlayback>(
        LessonPlayback::Controls{player_.get(), *browser_, *timeBar, *Slider1}, lessons_, *this);
    // The frame shares the lesson table, playback and reporter with the window. It gets the screen
    // size as a callback, so the size is read only when its text window is first made.
    Frame_BACK = new BackUpFrame(
        BackUpFrame::Services{lessons_, *playback_, dialogs_, *reporter_, a_.makeBrowser, frame_.programTitle(),
                              [this] { return screenTwips(); }},
        surface);

    // The lambdas capture p by reference; it is the object owned by playback_, which lives as long
    // as the window.
    LessonPlayback& p = *playback_;
    // Each playback command runs through the reporter's guarded call, as the back-up double clicks
    // do.
    connect(menu_play, &QAction::triggered, this, [this, &p] { reporter_->guarded(1, {}, [&p] { p.menu_play_Click(); }); });
    connect(menu_pause, &QAction::triggered, this, [this, &p] { reporter_->guarded(1, {}, [&p] { p.menu_pause_Click(); }); });
    connect(menu_resume, &QAction::triggered, this, [this, &p] { reporter_->guarded(1, {}, [&p] { p.menu_resume_Click(); }); });
    connect(menu_stop, &QAction::triggered, this, [this, &p] { reporter_->guarded(1, {}, [&p] { p.menu_stop_Click(); }); });
    // The back-up menu goes straight to the frame; MENU_BACK_Click does nothing when no lesson is
    // current.
    connect(menu_back, &QAction::triggered, Frame_BACK, &BackUpFrame::MENU_BACK_Click);
    connect(Timer1, &QTimer::timeout, this, [&p] { p.Timer1_Timer(); });
    connect(webGrid_dir, &FlexGrid::click, this, &Frm_wave::webGrid_dir_Click);
    connect(webGrid_file, &FlexGrid::click, this, &Frm_wave::webGrid_file_Click);
    connect(webGrid_dir, &FlexGrid::dblClick, this, &Frm_wave::webGrid_dir_DblClick);
    connect(webGrid_file, &FlexGrid::dblClick, this, &Frm_wave::webGrid_file_DblClick);
    // Presses that no control takes (the bar's among them) reach the surface.
    onMousePress(surface, [this, &p](Qt::MouseButton button, const QPoint& global) {
        const QPoint at = surface->mapFromGlobal(global);
        // The press is mapped from global to surface pixels and then into twips, the unit the
        // playback's handler takes.
        p.Form_MouseDown(button, twips::fromPixels(at.x()), twips::fromPixels(at.y()));
    });
}

QSize Frm_wave::screenTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // If there is no primary screen, 1024×768 pixels is assumed.
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    return {twips::fromPixels(pixels.width()), twips::fromPixels(pixels.height())};
}

bool Frm_wave::Form_Load()
{
    bool loaded = true;
    try {
        const QSize screen = screenTwips();
        // The window is made 500 twips shorter than the screen.
        applyLayout(screen.width(), screen.height() - 500);
        showView(ClassroomView::Directories);
        playback_->web_cleanpostion();
        busy_ = kIdle;
        // A missing player is thrown, reported below, and makes Form_Load return false, after the
        // layout and directory view are already in place.
        if (!player_)
            throw noPlayer(noPlayerWhy_);
        // The player's component may still be loading; when it cannot be had after all, that
        // is said as here, and the lessons go on without a player.
        whenPlayerArrives(*player_, this, [] {}, [this](const QString& why) {
            playback_->dropPlayer();
            reporter_->report(1, noPlayer(why), {});
        });
    } catch (const vb::VbError& e) {
        reporter_->report(1, e, {});
        loaded = false;
    }
    // The timer starts whether or not loading succeeded.
    Timer1->start();
    return loaded;
}

void Frm_wave::applyLayout(int formWidth, int formHeight)
{
    // The layout gives the window's outer size; a frame, where there is one, comes off it.
    const QSize frameSize = frameGeometry().size() - geometry().size();
    move(0, 0);
    // The layout's outer size is converted to pixels and the frame's share removed, so resize
    // receives the client size.
    resize(twips::toPixels(formWidth) - frameSize.width(), twips::toPixels(formHeight) - frameSize.height());

    const int width = formWidth - 400;
    // The views get the window width less 400 twips, and its height less 1100 twips and the
    // slider, never going below zero.
    const int height = std::max(0, formHeight - 1100 - kSliderHeight);
    for (QWidget* w : {browser_->view(), static_cast<QWidget*>(WEBtxt), static_cast<QWidget*>(webGrid_dir),
                       static_cast<QWidget*>(webGrid_file)})
        twips::place(*w, kBrowserLeft, kBrowserTop, width, height);
    twips::place(*timeBar, kBrowserLeft, timebar::kBandTop, width, timebar::kBandBottom - timebar::kBandTop);
    // The slider reaches 100 twips past the views on each side.
    twips::place(*Slider1, kBrowserLeft - 100, kBrowserTop + height, width + 200, kSliderHeight);

    for (FlexGrid* grid : {webGrid_dir, webGrid_file}) {
        grid->setColWidth(1, 4000);
        // Column 2 takes what is left after the number column, the fixed 4000 of column 1 and 400
        // more: a width of 14000 gives 14000 - 600 - 4000 - 400 = 9000.
        grid->setColWidth(2, width - grid->colWidth(0) - grid->colWidth(1) - 400);
    }
    const int backUpWidth = std::min(kBackUpWidth, width);
    // The frame is right-aligned with the views; when the views are narrower than kBackUpWidth,
    // the frame covers their full width.
    twips::place(*Frame_BACK, kBrowserLeft + width - backUpWidth, kBrowserTop, backUpWidth, kBackUpHeight);
    Frame_BACK->placeControls(backUpWidth, kBackUpHeight);
}

ServerFileTemps Frm_wave::temps() const
{
    // Every logon and directory fetch is given these two files in the help folder.
    return {a_.folder.path(QStringLiteral("帮助/tempPAGE1.TXT")), a_.folder.path(QStringLiteral("帮助/tempPAGE2.TXT"))};
}

void Frm_wave::showView(ClassroomView view)
{
    view_ = view;
    // Exactly one of the four views is made visible.
    browser_->setVisible(view == ClassroomView::Browser);
    WEBtxt->setVisible(view == ClassroomView::Text);
    webGrid_dir->setVisible(view == ClassroomView::Directories);
    webGrid_file->setVisible(view == ClassroomView::Lessons);
}

// This answer comes from the browser's own visibility, not from view_.
bool Frm_wave::browserShown() const { return browser_->visible(); }

void Frm_wave::menu_hide_Click()
{
    hide();
    // A logon or directory opening under way has ended with the window.
    busy_ = kIdle;
}

void Frm_wave::menu_exit_Click() { close(); }

void Frm_wave::menu_login1_Click()
{
    // hostPath_ changes at once, even when the logon is skipped because another fetch is pending;
    // later directory fetches use it.
    hostPath_ = servers_.server1;
    WEB_link_host(servers_.server1, kServer1);
}

void Frm_wave::menu_login2_Click()
{
    hostPath_ = servers_.server2;
    WEB_link_host(servers_.server2, kServer2);
}

void Frm_wave::menu_help_Click()
{
    netnetopen_FILEpageIE(a_.shell, dialogs_, *reporter_, servers_.site + QStringLiteral("help/helpnetclass.htm"));
}

void Frm_wave::WEB_link_host(const QString& serverBase, const QString& displayName)
{
    // busy_ equals kIdle when nothing is pending and 0 while a logon or directory fetch is under
    // way.
    if (busy_ != kIdle)
        return;
    busy_ = 0;
    IHttp& http = a_.http;
    // The fetch receives copies of the base and temp paths, along with the cancel token; the
    // answer comes back to logonAnswered.
    work_.run<LogonAnswer>(
        [&http, serverBase, t = temps()](const FetchCancel& cancel) { return fetchLogon(http, serverBase, t, cancel); },
        [this, serverBase, displayName](const LogonAnswer& answer) { logonAnswered(serverBase, displayName, answer); });
}

void Frm_wave::captionLogon(const QString& serverBase, const QString& displayName, const QString& state)
{
    // A base that matches neither server leaves both captions unchanged; if both servers share one
    // base, only the first caption changes.
    if (serverBase == servers_.server1)
        menu_login1->setText(displayName + state);
    else if (serverBase == servers_.server2)
        menu_login2->setText(displayName + state);
}

void Frm_wave::logonAnswered(const QString& serverBase, const QString& displayName, const LogonAnswer& answer)
{
    bool contacted = false;
    try {
        // Any status other than Closed or Open, or a throw, leaves contacted false and leads to
        // the failure message below.
        if (answer.status == ServerStatus::Closed) {
            dialogs_.messageBox(displayName + QStringLiteral("已经关闭,请联系其他服务器!"));
            browser_->navigate(servers_.site + QStringLiteral("webclose.htm"));
            if (!browserShown())
                showView(ClassroomView::Browser);
            captionLogon(serverBase, displayName, QStringLiteral("(已经关闭)"));
            contacted = true;
        } else if (answer.status == ServerStatus::Open) {
            directories_ = answer.directories;
            const int count = static_cast<int>(directories_.size());
            for (int r = 1; r <= count; ++r) {
                webGrid_dir->setTextMatrix(r, 0, QString::number(r));
                webGrid_dir->setTextMatrix(r, 2, directories_[r - 1].name);
            }
            emptyRowsAfter(*webGrid_dir, count);
            // Column 1's heading shows the server's name.
            webGrid_dir->setTextMatrix(0, 1, displayName);
            showView(ClassroomView::Directories);
            captionLogon(serverBase, displayName, QStringLiteral("(正常状态)"));
            contacted = true;
        }
    } catch (const vb::VbError&) {
        contacted = false;
    }
    if (!contacted) {
        dialogs_.messageBox(QStringLiteral("联络") + displayName +
                                QStringLiteral("失败!请联系其他服务器!\r\n可能原因:\r\n1)网络没有开通\r\n2)服务器故障"),
                            MsgButtons::Ok, MsgIcon::Critical);
        captionLogon(serverBase, displayName, QStringLiteral("(联络出错)"));
    }
    // Every path through this function ends with busy_ back at kIdle.
    busy_ = kIdle;
}

void Frm_wave::webGrid_dir_Click()
{
    try {
        markClickedRow(*webGrid_dir, 2, markedDir_);
    } catch (const vb::VbError&) {
        dialogs_.messageBox(QStringLiteral("失败!"));
    }
}

void Frm_wave::webGrid_file_Click()
{
    try {
        markClickedRow(*webGrid_file, 2, markedFile_);
    } catch (const vb::VbError&) {
        dialogs_.messageBox(QStringLiteral("失败!"));
    }
}

void Frm_wave::webGrid_dir_DblClick()
{
    if (busy_ != kIdle)
        return;
    const int row = webGrid_dir->row();
    // The heading, other columns, rows past the directory list and blank names are all ignored,
    // without any message.
    if (row <= 0 || webGrid_dir->col() != 2 || row > directories_.size() || webGrid_dir->textMatrix(row, 2).isEmpty())
        return;
    busy_ = 0;
    // The record is copied because a later logon can replace directories_ before the answer
    // arrives.
    const DirectoryRecord directory = directories_[row - 1];
    IHttp& http = a_.http;
    work_.run<LessonListAnswer>(
        [&http, host = hostPath_, address = directory.address, t = temps()](const FetchCancel& cancel) {
            return fetchLessonList(http, host, address, t, cancel);
        },
        [this, name = directory.name](const LessonListAnswer& answer) { lessonListAnswered(name, answer); });
}

void Frm_wave::lessonListAnswered(const QString& directoryName, const LessonListAnswer& answer)
{
    // A failed fetch or an unreadable list leaves the table, the grid and its heading as they
    // were.
    if (!answer.fetched || !answer.list.ok) {
        dialogs_.messageBox(QStringLiteral("联络服务器失败!"));
        busy_ = kIdle;
        return;
    }
    try {
        // The whole list was read: the table, the grid and its heading change together.
        lessons_.commit(answer.list.lessons);
        const int count = lessons_.count();
        webGrid_file->setTextMatrix(0, 1, directoryName);
        for (int r = 1; r <= count; ++r) {
            webGrid_file->setTextMatrix(r, 0, QString::number(r));
            webGrid_file->setTextMatrix(r, 2, vb::trimSpaces(lessons_.at(r).name));
        }
        // An empty list still clears the lesson grid and shows it after the message.
        if (count == 0)
            dialogs_.messageBox(QStringLiteral("出错\r\n请重新运行程序\r\n然后再试!"));
        emptyRowsAfter(*webGrid_file, count);
        showView(ClassroomView::Lessons);
    } catch (const vb::VbError&) {
        dialogs_.messageBox(QStringLiteral("联络服务器失败!"));
    }
    busy_ = kIdle;
}

void Frm_wave::webGrid_file_DblClick()
{
    // There is no busy_ check here, so a lesson can open while a fetch is pending.
    const int row = webGrid_file->row();
    if (row <= 0 || webGrid_file->col() != 2)
        return;
    if (webGrid_file->textMatrix(row, 2).isEmpty()) {
        dialogs_.messageBox(QStringLiteral("没有选择文件!"));
        return;
    }
    try {
        // startLesson comes first: if it throws, neither the title nor the first page changes.
        playback_->startLesson(row);
        setWindowTitle(frame_.programTitle() + QStringLiteral("----") + webGrid_file->textMatrix(0, 1) +
                       QStringLiteral("----") + lessons_.at(row).name);
        playback_->showFirstPage();
    } catch (const vb::VbError&) {
        dialogs_.messageBox(QStringLiteral("播放失败!"));
    }
}
