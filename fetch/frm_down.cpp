/*
 * Runs the tool's main window: a browser page view with picture buttons for back, forward, stop,
 * refresh, home and search, an address box that keeps a history, and a keyword search panel laid
 * over the page. Navigation goes from the address box through txt_Add_CLICK to the browser. The
 * browser's completion events and a 500 ms polling timer then write the page title and address
 * back into the window and the history. The analyser, report and Frm_down_data windows are made on
 * first use and shown modeless; the analyser and the report are given this window so they can send
 * addresses back through browseTo. Keywords are loaded in Form_Load and saved once when the
 * program ends, either after the exit question or when the application quits.
 */
#include "fetch/frm_down.h"

#include "fetch/frm_an.h"
#include "fetch/frm_an_report.h"
#include "fetch/frm_down_data.h"
#include "platform/browser.h"
#include "platform/dialogs.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/twips.h"
#include "shared/error_reporter.h"
#include "shared/shell_open.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {

// The page view and the address box sit 300 twips in from either side.
constexpr int kMargin = 300;
// Picture buttons are 495 twips square with 60 twips between them, so button i starts at 300 + i *
// 555. The address box starts at 60 + 495 + 60 = 615, just below the buttons.
constexpr int kButtonSide = 495;
constexpr int kButtonTop = 60;
constexpr int kAddressTop = kButtonTop + kButtonSide + 60;
// Fixed twip size of the search panel. Its controls are placed within these bounds.
constexpr int kSearchWidth = 4200;
constexpr int kSearchHeight = 3300;

// Example: index 5, the search button, sits at 300 + 5 * 555 = 3075 twips. The icon is 8 pixels
// smaller than the button on each axis.
QToolButton* pictureButton(QWidget* parent, int index, int picture, const QString& tooltip)
{
    auto* button = new QToolButton(parent);
    twips::place(*button, kMargin + index * (kButtonSide + 60), kButtonTop, kButtonSide, kButtonSide);
    button->setAutoRaise(true);
    button->setIconSize(QSize(twips::toPixels(kButtonSide) - 8, twips::toPixels(kButtonSide) - 8));
    button->setIcon(imagelist::icon(picture));
    button->setToolTip(tooltip);
    return button;
}

}  // namespace

ToolIdentity Frm_down::toolIdentity()
{
    // The tool's static identity: its name, a number and a message text.
    return {QStringLiteral("Fetchora"), 104, QStringLiteral("Fetchora程序必须在Tovik.exe主程序位置运行！")};
}

Frm_down::Frm_down(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent)
    : ToolWindow(frame, adapters.dialogs, parent),
      a_(adapters),
      reporter_(std::make_unique<ErrorReporter>(adapters.dialogs, nullptr, ErrorReporter::Modes::BoxOnly)),
      browser_(adapters.makeBrowser()),
      homePage_(adapters.settings.get(Setting::SiteHost)),
      keywords_(adapters.folder.path(searchlist::keywords().folder + u'/' + searchlist::keywords().defaultName))
{
    buildMenus();
    buildControls();
    // Without a primary screen the layout falls back to 1024 by 768 pixels. 500 twips come off the
    // screen height.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    applyLayout(twips::fromPixels(pixels.width()), twips::fromPixels(pixels.height()) - 500);
    // The end of the session without the exit question unloads the window too. Nobody is
    // there to answer a box then: a keyword file that cannot be written stays as it was.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // afterExitConfirmed sets keywordsSaved_, so the list is not written a second time here.
        if (keywordsSaved_)
            return;
        try {
            keywords_.save();
        } catch (const vb::VbError&) {
        }
    });
}

Frm_down::~Frm_down()
{
    // The child windows hold references to *reporter_ and to this window, so they are deleted
    // here, before the members are destroyed.
    delete an_.data();
    delete report_.data();
    delete data_.data();
    // The browser deletes its own view.
    browser_->view()->setParent(nullptr);
}

void Frm_down::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    menu_exit = file->addAction(QStringLiteral("退出(&E)"), this, &Frm_down::menu_exit_Click);
    menu_an = menuBar()->addAction(QStringLiteral("分析(&A)"), this, &Frm_down::menu_an_Click);
    menu_report = menuBar()->addAction(QStringLiteral("报告(&R)"), this, &Frm_down::menu_report_Click);
    MENU_DOWN_DATA = menuBar()->addAction(QStringLiteral("下载(&D)"), this, &Frm_down::MENU_DOWN_DATA_Click);
    menu_help = menuBar()->addAction(QStringLiteral("帮助(&H)"), this, &Frm_down::menu_help_Click);
}

void Frm_down::buildControls()
{
    surface = new QWidget(this);
    setCentralWidget(surface);

    Cmd_goback = pictureButton(surface, 0, picture::Back, QStringLiteral("上一页"));
    Cmd_GoForward = pictureButton(surface, 1, picture::Forward, QStringLiteral("下一页"));
    Cmd_Stop = pictureButton(surface, 2, picture::StopLoading, QStringLiteral("停止"));
    Cmd_Refresh = pictureButton(surface, 3, picture::Refresh, QStringLiteral("刷新"));
    Cmd_GoHome = pictureButton(surface, 4, picture::Home, QStringLiteral("主页"));
    Cmd_search = pictureButton(surface, 5, picture::Search, QStringLiteral("搜索"));

    // The address box lists visited addresses newest first and shows 20 of them at a time.
    txt_add = new HistoryComboBox(surface);
    txt_add->setMaxVisibleItems(20);
    // The browser's page view moves onto the surface, and applyLayout positions it.
    browser_->view()->setParent(surface);
    timTimer = new QTimer(this);
    // Polling interval used while the browser is busy; see timTimer_Timer.
    timTimer->setInterval(500);
    buildSearchPanel();

    connect(Cmd_goback, &QToolButton::clicked, this, &Frm_down::Cmd_goback_Click);
    connect(Cmd_GoForward, &QToolButton::clicked, this, &Frm_down::Cmd_GoForward_Click);
    connect(Cmd_Stop, &QToolButton::clicked, this, &Frm_down::Cmd_Stop_Click);
    connect(Cmd_Refresh, &QToolButton::clicked, this, &Frm_down::Cmd_Refresh_Click);
    connect(Cmd_GoHome, &QToolButton::clicked, this, &Frm_down::Cmd_GoHome_Click);
    connect(Cmd_search, &QToolButton::clicked, this, &Frm_down::Cmd_search_Click);
    // Picking a history entry and pressing Enter both navigate to the box's text.
    connect(txt_add, &HistoryComboBox::chosen, this, &Frm_down::txt_Add_CLICK);
    connect(txt_add, &HistoryComboBox::enterPressed, this, &Frm_down::txt_Add_CLICK);
    connect(timTimer, &QTimer::timeout, this, &Frm_down::timTimer_Timer);
    connect(browser_.get(), &IBrowser::navigateComplete, this, &Frm_down::WebIE_NavigateComplete2);
    connect(browser_.get(), &IBrowser::downloadComplete, this, &Frm_down::WebIE_DownloadComplete);
}

void Frm_down::buildSearchPanel()
{
    Frame_search = new QGroupBox(QStringLiteral("搜索"), surface);
    // It lies over the page.
    Frame_search->setAutoFillBackground(true);
    Label_key = new QLabel(QStringLiteral("关键字"), Frame_search);
    twips::place(*Label_key, 120, 360, 700, 300);
    Cob_key = new HistoryComboBox(Frame_search);
    // Starting keyword text, shown until open_key_word selects the first saved keyword.
    Cob_key->setEditText(QStringLiteral("大学英语自学教程"));
    // The keyword box fills the panel after the label: 840 + 3240 = 4080 of the panel's 4200
    // twips.
    twips::place(*Cob_key, 840, 330, kSearchWidth - 960, 330);
    Frame_engin = new QGroupBox(QStringLiteral("搜索引擎"), Frame_search);
    twips::place(*Frame_engin, 120, 840, kSearchWidth - 240, 1500);
    Option_baidu = new QRadioButton(QStringLiteral("百度"), Frame_engin);
    Option_google = new QRadioButton(QStringLiteral("搜狗"), Frame_engin);
    Option_sohu = new QRadioButton(QStringLiteral("搜狐"), Frame_engin);
    Option_net = new QRadioButton(QStringLiteral("网易"), Frame_engin);
    // Half of the 3960-twip engine frame is 1980, which puts the four radio buttons in two columns
    // of two.
    const int half = (kSearchWidth - 240) / 2;
    twips::place(*Option_baidu, 240, 360, half - 300, 400);
    twips::place(*Option_google, half, 360, half - 300, 400);
    twips::place(*Option_sohu, 240, 900, half - 300, 400);
    twips::place(*Option_net, half, 900, half - 300, 400);
    // Baidu is checked at start, and engine() also falls back to it.
    Option_baidu->setChecked(true);
    Cmd_ok = new QPushButton(QStringLiteral("搜索"), Frame_search);
    Cmd_exit = new QPushButton(QStringLiteral("关闭"), Frame_search);
    twips::place(*Cmd_ok, 600, 2550, 1300, 450);
    twips::place(*Cmd_exit, kSearchWidth - 1900, 2550, 1300, 450);
    // Shown by the search button. Hidden by the close button or at the end of each search.
    Frame_search->hide();

    connect(Cmd_ok, &QPushButton::clicked, this, &Frm_down::Cmd_ok_Click);
    connect(Cmd_exit, &QPushButton::clicked, this, &Frm_down::Cmd_exit_Click);
}

void Frm_down::Form_Load()
{
    // An error in announce or in setting the address skips the rest and is shown in a box. The
    // timer starts in every case, so the title follows the page.
    try {
        frame_.announce();
        txt_add->setEditText(siteAddress());
        txt_Add_CLICK();
        open_key_word();
    } catch (const vb::VbError& e) {
        dialogs_.messageBox(e.description());
    }
    timTimer->start();
}

void Frm_down::applyLayout(int formWidth, int formHeight)
{
    // The layout gives the window's outer size; a frame, where there is one, comes off it.
    const QSize frameSize = frameGeometry().size() - geometry().size();
    move(0, 0);
    // The layout sizes are outer sizes, so the frame's extra pixels are taken off before resizing.
    resize(twips::toPixels(formWidth) - frameSize.width(), twips::toPixels(formHeight) - frameSize.height());

    // Example: a width of 15360 twips leaves 15360 - 600 = 14760 for the address box and the page.
    // Anything narrower than 600 gives 0.
    const int width = std::max(0, formWidth - 2 * kMargin);
    // The address box keeps its own preferred height, converted to twips.
    const int addressHeight = twips::fromPixels(txt_add->sizeHint().height());
    twips::place(*txt_add, kMargin, kAddressTop, width, addressHeight);
    const int pageTop = kAddressTop + addressHeight + 60;
    // The page gets the height left after 1700 twips and the address box, and never less than 0.
    twips::place(*browser_->view(), kMargin, pageTop, width, std::max(0, formHeight - 1700 - addressHeight));
    // The panel lines up with the page's right edge. For a width of 14760 its left edge is 300 +
    // 14760 - 4200 = 10860. When the page is narrower than the panel, it stays at the 300-twip
    // margin.
    twips::place(*Frame_search, std::max(kMargin, kMargin + width - kSearchWidth), pageTop, kSearchWidth, kSearchHeight);
    // Raised so the panel lies above the page view, which was created before it.
    Frame_search->raise();
}

QString Frm_down::siteAddress() const
{
    QString site = homePage_;
    // Only one trailing slash is removed: "h/" becomes "h", but "h//" becomes "h/".
    if (site.endsWith(u'/'))
        site.chop(1);
    return site;
}

QString Frm_down::titled(const QString& state) const { return frame_.programTitle() + QStringLiteral("    ") + state; }

void Frm_down::txt_Add_CLICK()
{
    // Set while WebIE_NavigateComplete2 rewrites the history, so its edits to the box do not start
    // another navigation.
    if (historyUpdating_)
        return;
    try {
        // Restarts polling, so the title shows the connecting state until the browser is idle.
        timTimer->start();
        const QString address = txt_add->currentText();
        if (!address.isEmpty())
            browser_->navigate(address);
    } catch (const vb::VbError& e) {
        dialogs_.messageBox(e.description());
    }
}

void Frm_down::WebIE_DownloadComplete() { setWindowTitle(titled(browser_->locationName())); }

void Frm_down::WebIE_NavigateComplete2(const QString&)
{
    setWindowTitle(titled(browser_->locationName()));
    const QString current = browser_->locationUrl();
    // An exact, case-sensitive match is moved to the top instead of being listed twice. For
    // example, revisiting the third entry makes it the first.
    const int found = txt_add->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    historyUpdating_ = true;
    if (found >= 0)
        txt_add->removeItem(found);
    txt_add->insertItem(0, current);
    txt_add->setCurrentIndex(0);
    historyUpdating_ = false;
}

void Frm_down::timTimer_Timer()
{
    // Each tick while the browser is busy shows the connecting title. The first idle tick stops
    // the timer and writes the current address into both the title and the box.
    if (browser_->busy()) {
        setWindowTitle(titled(QStringLiteral("正在连接")));
        return;
    }
    timTimer->stop();
    const QString address = browser_->locationUrl();
    setWindowTitle(titled(address));
    txt_add->setEditText(address);
}

void Frm_down::Cmd_goback_Click()
{
    try {
        browser_->goBack();
    } catch (const vb::VbError&) {
        // Any browser error here is shown as there being no earlier page.
        dialogs_.messageBox(QStringLiteral("没有上一页！！"));
    }
}

void Frm_down::Cmd_GoForward_Click()
{
    try {
        browser_->goForward();
    } catch (const vb::VbError&) {
        dialogs_.messageBox(QStringLiteral("没有下一页！！"));
    }
}

void Frm_down::Cmd_Stop_Click()
{
    try {
        // Failures of stop and refresh are ignored without a box.
        browser_->stop();
    } catch (const vb::VbError&) {
    }
}

void Frm_down::Cmd_Refresh_Click()
{
    try {
        browser_->refresh();
    } catch (const vb::VbError&) {
    }
}

void Frm_down::Cmd_GoHome_Click()
{
    // Goes to the site address from the settings, with one trailing slash removed.
    txt_add->setEditText(siteAddress());
    txt_Add_CLICK();
}

void Frm_down::Cmd_search_Click() { Frame_search->show(); }

void Frm_down::Cmd_exit_Click() { Frame_search->hide(); }

SearchEngine Frm_down::engine() const
{
    // The first checked option wins, and if none of these three is checked the result is Baidu.
    if (Option_google->isChecked())
        return SearchEngine::Google;
    if (Option_sohu->isChecked())
        return SearchEngine::Sohu;
    if (Option_net->isChecked())
        return SearchEngine::NetEase;
    return SearchEngine::Baidu;
}

void Frm_down::Cmd_ok_Click()
{
    const QString keyword = Cob_key->currentText();
    // An empty keyword does nothing and leaves the panel open.
    if (keyword.isEmpty())
        return;
    try {
        txt_add->setEditText(searchAddress(a_.settings, engine(), keyword));
        txt_Add_CLICK();
        // The box gains the keyword only when the keyword list accepts it. The list reaches the
        // file only when the program ends.
        if (keywords_.add(keyword))
            Cob_key->addItem(keyword);
    } catch (const vb::VbError&) {
        // A failed search only closes the panel.
    }
    // The panel closes after every search, whether it failed or not.
    Frame_search->hide();
}

void Frm_down::open_key_word()
{
    reporter_->guarded(1, QStringLiteral("打开关键字文件时发生错误"), [this] {
        // Entries come from the keyword file. read.full means reading stopped at the list's limit.
        const searchlist::Entries read = keywords_.load();
        Cob_key->addItems(read.entries);
        // Selecting the first keyword of an empty list fails.
        if (Cob_key->count() == 0)
            vb::raise(vb::kInvalidProperty);
        // Selecting the first saved keyword replaces the starting text set in buildSearchPanel.
        Cob_key->setCurrentIndex(0);
        if (read.full)
            dialogs_.messageBox(QStringLiteral("超过1000的记录将不被读入！"));
    });
}

void Frm_down::save_key_word()
{
    // Failures go through the reporter under its heading for keyword-saving errors.
    reporter_->guarded(1, QStringLiteral("保存关键字文件时发生错误"), [this] { keywords_.save(); });
}

void Frm_down::afterExitConfirmed()
{
    // The flag is set before saving, so even a failed save is not repeated when the application
    // quits.
    keywordsSaved_ = true;
    save_key_word();
}

void Frm_down::menu_exit_Click() { close(); }

void Frm_down::showModeless(QWidget& window)
{
    // Showing, raising and activating bring a hidden or covered window to the front without making
    // it modal.
    window.show();
    window.raise();
    window.activateWindow();
}

void Frm_down::menu_an_Click()
{
    // Made once. The analyser gets this window as its FetchoraWindows and shares the reporter.
    if (!an_)
        an_ = new Frm_an(*this, a_, *reporter_);
    showModeless(*an_);
}

void Frm_down::menu_report_Click() { showModeless(report()); }

void Frm_down::MENU_DOWN_DATA_Click()
{
    if (!data_) {
        data_ = new Frm_down_data();
        // Form_Load runs only when the window is first made, not each time it is shown.
        data_->Form_Load();
    }
    showModeless(*data_);
}

void Frm_down::menu_help_Click()
{
    // The help address is the raw setting plus a relative path, unlike siteAddress, which drops a
    // trailing slash.
    netnetopen_FILEpageIE(a_.shell, dialogs_, *reporter_, homePage_ + QStringLiteral("help/helpdown.htm"));
}

Frm_an_report& Frm_down::report()
{
    // Made on first use. The report menu and every other caller of report() get this same window.
    if (!report_)
        report_ = new Frm_an_report(*this, a_, *reporter_, frame_.programTitle());
    return *report_;
}

// These accessors return null for a window that has not been made.
Frm_an* Frm_down::analyser() const { return an_.data(); }

Frm_an_report* Frm_down::loadedReport() const { return report_.data(); }

Frm_down_data* Frm_down::courseTable() const { return data_.data(); }

QString Frm_down::addressText() const { return txt_add->currentText(); }

bool Frm_down::pageViewShown() const { return browser_->visible(); }

void Frm_down::browseTo(const QString& address)
{
    // The report window calls this to open an address. This window is brought forward first, and
    // the address is then navigated as if it had been typed.
    showModeless(*this);
    txt_add->setEditText(address);
    txt_Add_CLICK();
}
