/*
 * A window that gets page source in three ways (fetched from its address box, fetched from the
 * browser window's address, or pasted) and scans it for links into the analysis report. Fetches
 * run in the background through work_; setFetching disables both fetch buttons and shows the busy
 * cursor until the answer arrives. The three scans fill consecutive blocks of report rows, each
 * starting after reportRows_ as the scan before it left it. The report and the browser address are
 * reached through windows_.
 */
#include "fetch/frm_an.h"

#include "fetch/fetchora_windows.h"
#include "fetch/frm_an_report.h"
#include "fetch/page_fetch.h"
#include "platform/dialogs.h"
#include "platform/runtime/file_queries.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/twips.h"
#include "shared/error_reporter.h"
#include "shared/shell_open.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

Frm_an::Frm_an(FetchoraWindows& windows, const ToolAdapters& adapters, const ErrorReporter& reporter, QWidget* parent)
    : QMainWindow(parent), windows_(windows), a_(adapters), reporter_(reporter), work_(adapters.background, *this)
{
    // Deleted on close, so the destructor runs and the cursor state is put back.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("学习资源分析器"));
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    menu_exit = file->addAction(QStringLiteral("退出"), this, &Frm_an::menu_exit_Click);
    menu_help = menuBar()->addAction(QStringLiteral("帮助(&H)"), this, &Frm_an::menu_help_Click);
    buildControls();
    // The window size is given in twips.
    resize(twips::toPixels(10500), twips::toPixels(7800));
}

Frm_an::~Frm_an()
{
    // Closed during a fetch: the fetch has ended with the window, and its answer never
    // comes here.
    setFetching(false);
}

void Frm_an::buildControls()
{
    auto* surface = new QWidget(this);
    setCentralWidget(surface);
    Label1 = new QLabel(QStringLiteral("待分析网页地址"), surface);
    Text_link = new QLineEdit(surface);
    Cmd_get_from_link = new QPushButton(QStringLiteral("从上面地址取得网页代码"), surface);
    Cmd_download = new QPushButton(QStringLiteral("从浏览器下载页面源代码"), surface);
    Cmd_paste = new QPushButton(QStringLiteral("粘贴源代码"), surface);
    Cmd_an = new QPushButton(QStringLiteral("查看分析报告"), surface);
    Cmd_in = new QPushButton(QStringLiteral("进入分析报告"), surface);
    Text_s = new QPlainTextEdit(surface);
    Text_s->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text_s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text_s->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* grid = new QGridLayout(surface);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Text_link, 0, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Cmd_get_from_link, Cmd_download, Cmd_paste, Cmd_an, Cmd_in})
        buttons->addWidget(b);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->addWidget(Text_s, 2, 0, 1, 2);

    connect(Cmd_get_from_link, &QPushButton::clicked, this, &Frm_an::Cmd_get_from_link_Click);
    connect(Cmd_download, &QPushButton::clicked, this, &Frm_an::Cmd_download_Click);
    connect(Cmd_paste, &QPushButton::clicked, this, &Frm_an::Cmd_paste_Click);
    connect(Cmd_an, &QPushButton::clicked, this, &Frm_an::Cmd_an_Click);
    connect(Cmd_in, &QPushButton::clicked, this, &Frm_an::Cmd_in_Click);
}

QString Frm_an::cacheFile() const { return a_.folder.path(QStringLiteral("帮助/tempPAGE.TXT")); }

void Frm_an::Cmd_download_Click()
{
    reporter_.guarded(1, {}, [this] {
        const QString address = windows_.addressText();
        // The address is read first, but is used only when the page view is shown.
        if (!windows_.pageViewShown()) {
            a_.dialogs.messageBox(QStringLiteral("没有显示网页！"), MsgButtons::Ok, MsgIcon::Critical);
            return;
        }
        // A non-empty refusal text means the address is not fetched; the text is shown instead.
        const QString refused = pagefetch::refusal(address);
        if (!refused.isEmpty()) {
            a_.dialogs.messageBox(refused);
            return;
        }
        // Copied into the address box, so the href scan later takes it as its base without asking.
        Text_link->setText(address);
        an_download_FILE(address);
    });
}

void Frm_an::Cmd_get_from_link_Click()
{
    reporter_.guarded(1, {}, [this] {
        const QString address = Text_link->text();
        const QString refused = pagefetch::refusal(address);
        if (!refused.isEmpty()) {
            a_.dialogs.messageBox(refused);
            return;
        }
        an_download_FILE(address);
    });
}

void Frm_an::setFetching(bool fetching)
{
    // The busy cursor, not the wait cursor: the windows keep working meanwhile.
    if (fetching && !fetching_)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else if (!fetching && fetching_)
        QApplication::restoreOverrideCursor();
    fetching_ = fetching;
    Cmd_get_from_link->setEnabled(!fetching);
    Cmd_download->setEnabled(!fetching);
}

void Frm_an::an_download_FILE(const QString& address)
{
    // The scheme is checked before the cache file is touched.
    pagefetch::checkScheme(address);
    const QString cache = cacheFile();
    // An existing cache file is emptied first; if it cannot be opened for writing, error
    // kPathFileAccess is raised into the caller's guarded block and no fetch starts.
    if (files::fileExists(cache)) {
        QFile emptied(cache);
        if (!emptied.open(QIODevice::WriteOnly | QIODevice::Truncate))
            vb::raise(vb::kPathFileAccess);
    }
    setFetching(true);
    IHttp& http = a_.http;
    // The first function runs in the background with copies of the address and cache path and a
    // reference to the HTTP adapter; the second takes its result back to the window.
    work_.run<pagefetch::Page>(
        [&http, address, cache](const FetchCancel& cancel) { return pagefetch::fetch(http, address, cache, cancel); },
        [this, address](const pagefetch::Page& page) {
            // The buttons come back on success and on failure alike.
            setFetching(false);
            if (page.ok) {
                Text_s->setPlainText(page.text);
                return;
            }
            // With no description from the fetch, the message names the address.
            const QString why = page.description.isEmpty() ? QStringLiteral("无法取得网页：") + address : page.description;
            reporter_.net_ERR_center(1, pagefetch::kAddressNotFetched, why, {});
        });
}

void Frm_an::Cmd_paste_Click()
{
    reporter_.guarded(1, {}, [this] {
        Text_s->setPlainText(QGuiApplication::clipboard()->text());
        // Pasted source has no address, so the box is cleared and the href scan asks for one.
        Text_link->clear();
    });
}

void Frm_an::Cmd_an_Click()
{
    const QString source = Text_s->toPlainText();
    if (source.isEmpty()) {
        a_.dialogs.messageBox(QStringLiteral("空啊空啊,一切都是空!"));
        return;
    }
    // The scans run at once, without letting other events in: the button cannot be
    // pressed again meanwhile.
    Cmd_an->setEnabled(false);
    // Reset so the http block starts at row 1 and the later blocks follow it.
    reportRows_ = 0;
    int result = 0;
    // Each scan overwrites result; it is not read afterwards here.
    an_getDOWNloadFILEname_http(source, result);
    an_getDOWNloadFILEname_FTP(source, result);
    an_getDOWNloadFILEname_BUFEN(source, result);
    Cmd_an->setEnabled(true);
}

void Frm_an::Cmd_in_Click()
{
    reporter_.guarded(1, {}, [this] {
        Frm_an_report& report = windows_.report();
        report.show();
        report.raise();
        report.activateWindow();
    });
}

int Frm_an::extract(const QString& source, linkscan::Kind kind, int firstRow, const QString& base)
{
    const linkscan::Found found = linkscan::scan(source, kind, base);
    // Beyond 1000 links only a warning is shown; the links the scan returned are still listed.
    if (found.limitReached)
        a_.dialogs.messageBox(QStringLiteral("超过1000的记录将不被提取！"));
    if (found.links.isEmpty())
        return 0;
    // A scan that finds nothing leaves reportRows_ unchanged, so the next block starts where the
    // last filled one ended.
    reportRows_ = windows_.report().showLinks(firstRow, found.links);
    return 1;
}

void Frm_an::an_getDOWNloadFILEname_http(const QString& source, int& result)
{
    // Set before the guarded call, so an error inside leaves result 0.
    result = 0;
    reporter_.guarded(1, {}, [&] { result = extract(source, linkscan::Kind::Http, 1, {}); });
}

void Frm_an::an_getDOWNloadFILEname_FTP(const QString& source, int& result)
{
    result = 0;
    reporter_.guarded(1, {}, [&] { result = extract(source, linkscan::Kind::Ftp, reportRows_ + 1, {}); });
}

void Frm_an::an_getDOWNloadFILEname_BUFEN(const QString& source, int& result)
{
    result = 0;
    reporter_.guarded(1, {}, [&] {
        // The base comes from the address box, otherwise from an input box offering the browser's
        // address; an empty answer skips the href scan.
        baseAddress_ = Text_link->text();
        if (baseAddress_.isEmpty())
            baseAddress_ = a_.dialogs.inputBox(QStringLiteral("输入要分析的网页地址"),
                                               QStringLiteral("只有输入分析地址才能加强分析效果"), windows_.addressText());
        if (baseAddress_.isEmpty())
            return;
        // The href scan gets the base derived by hrefBase, kept in baseAddress_, not the address
        // as typed.
        baseAddress_ = linkscan::hrefBase(baseAddress_);
        result = extract(source, linkscan::Kind::Href, reportRows_ + 1, baseAddress_);
    });
}

void Frm_an::menu_exit_Click() { close(); }

void Frm_an::menu_help_Click()
{
    // Opens the analyser's help text file from the program folder's 帮助 folder.
    netnetopen_FILEpageIE(a_.shell, a_.dialogs, reporter_, a_.folder.path(QStringLiteral("帮助/学习资源分析器帮助.txt")));
}
