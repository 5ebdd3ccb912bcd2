#include "updater/frm_updata.h"

#include "platform/dialogs.h"
#include "platform/widgets/flex_grid.h"
#include "platform/http.h"
#include "platform/signature/program_signature.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/file_queries.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "shared/handshake.h"
#include "shared/program_download.h"
#include "shared/server_files.h"
#include "platform/shell.h"
#include "platform/widgets/vb_color.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kGridRows = 501;
constexpr int kGridCols = 6;
constexpr quint32 kUnmarkedColour = 0x8000000E;
constexpr quint32 kMarkedColour = 0xFFFF;  // yellow

// The server version as the ver file will hold it. Anything but a whole number that
// fits the file's Integer is refused before a download, so nothing is written for it.
bool wholeVersion(const QString& text, qint16* version)
{
    try {
        const double v = vb::cDbl(text);
        if (v != std::floor(v) || v < -32768 || v > 32767)
            return false;
        *version = static_cast<qint16>(v);
        return true;
    } catch (const vb::VbError&) {
        return false;
    }
}

// A name that stands for a file in the program folder; an empty one names no file.
bool namesAFile(const QString& name) { return !name.isEmpty() && isBareName(name); }

}  // namespace

ToolIdentity Frm_updata::toolIdentity()
{
    return {QStringLiteral("Upgrix"), 103, QStringLiteral("Upgrix程序必须在Tovik.exe主程序位置运行！")};
}

Frm_updata::Frm_updata(ToolFrame& frame, IDialogs& dialogs, Services services, QWidget* parent)
    : ToolWindow(frame, dialogs, parent), s_(services)
{
    tool_HOST_ = s_.settings.get(Setting::ToolHost);
    site_HOST_ = s_.settings.get(Setting::SiteHost);

    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    menu_up_exe = file->addAction(QStringLiteral("Tovik主程序升级"), this, &Frm_updata::menu_up_exe_Click);
    menu_up_tool = file->addAction(QStringLiteral("Tovik工具升级"), this, &Frm_updata::menu_up_tool_Click);
    menu_up_data = file->addAction(QStringLiteral("Tovik数据升级"), this, &Frm_updata::menu_up_data_Click);
    menu_up_data->setEnabled(false);
    file->addSeparator();
    menu_exit = file->addAction(QStringLiteral("退出(&E)"), this, &Frm_updata::menu_exit_Click);
    menu_help = menuBar()->addAction(QStringLiteral("帮助(&H)"), this, &Frm_updata::menu_help_Click);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    auto* site = new QGroupBox(QStringLiteral("选择下载站点"), central);
    auto* siteLayout = new QHBoxLayout(site);
    Option_tovik1 = new QRadioButton(QStringLiteral("Tovik服务器1"), site);
    Option_tovik2 = new QRadioButton(QStringLiteral("Tovik服务器2"), site);
    Option_tovik2->setChecked(true);
    siteLayout->addWidget(Option_tovik1);
    siteLayout->addWidget(Option_tovik2);
    top->addWidget(site);
    top->addStretch();
    Cmd_new = new QPushButton(QStringLiteral("下载最新版本"), central);
    Cmd_all = new QPushButton(QStringLiteral("全部下载"), central);  // has no action
    top->addWidget(Cmd_new);
    top->addWidget(Cmd_all);
    layout->addLayout(top);

    auto* captions = new QHBoxLayout;
    captions->addWidget(new QLabel(QStringLiteral("服务器可用资源"), central));
    captions->addStretch();
    captions->addWidget(new QLabel(QStringLiteral("本地可用资源"), central));
    layout->addLayout(captions);

    Grid_up = new FlexGrid(central);
    Grid_up->setRows(kGridRows);
    Grid_up->setCols(kGridCols);
    Grid_up->setColWidth(0, 600);
    for (int c = 2; c < kGridCols; ++c)
        Grid_up->setColWidth(c, 1200);
    layout->addWidget(Grid_up, 1);
    setCentralWidget(central);
    resize(760, 520);

    connect(Option_tovik1, &QRadioButton::clicked, this, &Frm_updata::Option_tovik1_Click);
    connect(Option_tovik2, &QRadioButton::clicked, this, &Frm_updata::Option_tovik2_Click);
    connect(Cmd_new, &QPushButton::clicked, this, &Frm_updata::Cmd_new_Click);
    connect(Grid_up, &FlexGrid::click, this, &Frm_updata::Grid_up_Click);
}

bool Frm_updata::Form_Load()
{
    try {
        Grid_up->setColWidth(1, Grid_up->colWidth(0) * 4);
        const char* const headers[] = {"序号", "名称", "最新版本", "下载状态", "运行状态", "本地版本"};
        for (int c = 0; c < kGridCols; ++c)
            Grid_up->setTextMatrix(0, c, QString::fromUtf8(headers[c]));
        return true;
    } catch (const vb::VbError& e) {
        dialogs_.messageBox(e.description());
        return false;
    }
}

QString Frm_updata::tempFile() const { return frame_.folder().path(QStringLiteral("帮助/tempPAGE1.TXT")); }

QString Frm_updata::programPath(const QString& fileName) const
{
    return frame_.folder().path(localProgramName(fileName));
}

void Frm_updata::showError(const QString& description) { dialogs_.messageBox(description); }

qint16 Frm_updata::check_web_tovikver(const QString& url) { return check_web_upver(s_.http, url, tempFile()); }

void Frm_updata::menu_up_exe_Click()
{
    try {
        up_MODE_ = 0;
        tool_NUM_ = 1;
        const qint16 server = check_web_tovikver(tool_HOST_ + QStringLiteral("toviktool/tovikver.txt"));
        const QString main = QStringLiteral("Tovik");
        tool_REC& t = tool_LIST[1];
        t = {main, QStringLiteral("toviktool/toviknew.exe"), QString::number(server), QStringLiteral("Tovik.exe"), 0,
             QString::number(check_ver(frame_.folder().verFile(main))), check_run(frame_.folder().runFile(main))};
        const QString row1[] = {QStringLiteral("1"), t.caption, t.serverVersion, QStringLiteral("已经有"), t.runState,
                                t.localVersion};
        for (int c = 0; c < kGridCols; ++c)
            Grid_up->setTextMatrix(1, c, row1[c]);
        for (int r = 2; r < kGridRows; ++r) {
            for (int c = 0; c < kGridCols; ++c)
                Grid_up->setTextMatrix(r, c, QString());
        }
    } catch (const vb::VbError& e) {
        showError(e.description());
    }
}

void Frm_updata::menu_up_tool_Click()
{
    up_MODE_ = 1;
    load_tovik_tool();
}

void Frm_updata::menu_up_data_Click() { up_MODE_ = 3; }

void Frm_updata::menu_exit_Click() { close(); }

void Frm_updata::menu_help_Click()
{
    try {
        if (s_.shell.open(site_HOST_ + QStringLiteral("help/helpup.htm")) == ShellResult::NotFound)
            dialogs_.messageBox(QStringLiteral("文件不存在"), MsgButtons::Ok, MsgIcon::Exclamation);
    } catch (const vb::VbError& e) {
        showError(e.description());
    }
}

void Frm_updata::Option_tovik1_Click() { tool_HOST_ = s_.settings.get(Setting::SiteHost); }

void Frm_updata::Option_tovik2_Click() { tool_HOST_ = s_.settings.get(Setting::ToolHost); }

void Frm_updata::Grid_up_Click()
{
    try {
        const int row = Grid_up->row();
        if (row <= 0)
            return;
        Grid_up->setCol(1);
        if (highlightedRow_ > 0)
            Grid_up->setCellBackColor(highlightedRow_, 1, vbcolor::toQColor(kUnmarkedColour, Grid_up->palette()));
        Grid_up->setCellBackColor(row, 1, vbcolor::toQColor(kMarkedColour));
        highlightedRow_ = row;
    } catch (const vb::VbError&) {
        dialogs_.messageBox(QStringLiteral("失败!"));
    }
}

void Frm_updata::load_tovik_tool()
{
    menu_up_tool->setEnabled(false);
    tool_NUM_ = 0;
    const QString temp = tempFile();
    emptyFileIfPresent(temp);
    // The text is parsed as fetched; the temporary file only keeps a copy meanwhile.
    QString text;
    if (tool_download_FILE(s_.http, tool_HOST_ + QStringLiteral("toviktool/toviktool0.txt"), temp, &text) == 1) {
        try {
            int n = 0;
            for (const ToolBlock& b : parseToolList(text)) {
                ++n;
                tool_LIST[n] = {b.caption, b.serverAddress, b.serverVersion, b.fileName, 0, {}, {}};
                Grid_up->setTextMatrix(n, 0, QString::number(n));
                Grid_up->setTextMatrix(n, 1, b.caption);
                Grid_up->setTextMatrix(n, 2, b.serverVersion);
            }
            tool_NUM_ = n;
            check_tool();
        } catch (const vb::VbError&) {
            // The listing ends quietly; no row can be chosen.
        }
    }
    emptyFileIfPresent(temp);
    menu_up_tool->setEnabled(true);
}

void Frm_updata::check_tool()
{
    try {
        for (int r = 1; r <= tool_NUM_; ++r) {
            tool_REC& t = tool_LIST[r];
            const bool present = namesAFile(t.fileName) && files::fileExists(programPath(t.fileName));
            t.installed = present ? 1 : 0;
            Grid_up->setTextMatrix(r, 3, present ? QStringLiteral("已经有") : QStringLiteral("未下载"));
            // A caption that is not a bare name would point the handshake files
            // elsewhere: such a row reads as not installed and not running.
            const bool ownFiles = isBareName(t.caption);
            t.localVersion = present && ownFiles ? QString::number(check_ver(frame_.folder().verFile(t.caption)))
                                                 : QStringLiteral("0");
            t.runState = ownFiles ? check_run(frame_.folder().runFile(t.caption)) : QStringLiteral("0");
            Grid_up->setTextMatrix(r, 5, t.localVersion);
            Grid_up->setTextMatrix(r, 4, t.runState);
        }
    } catch (const vb::VbError& e) {
        showError(e.description());
    }
}

void Frm_updata::Cmd_new_Click()
{
    try {
        if (Grid_up->col() != 1)
            return;
        const int row = Grid_up->row();
        if (row < 1 || row > tool_NUM_) {
            dialogs_.messageBox(QStringLiteral("请先选择一个程序"));
            return;
        }
        if (up_MODE_ != 0 && up_MODE_ != 1)
            return;
        const tool_REC& t = tool_LIST[row];
        if (t.serverVersion == t.localVersion) {
            dialogs_.messageBox(QStringLiteral("已经是最新版本了"));
            return;
        }
        if (t.runState == QLatin1String("1") && check_run(frame_.folder().runFile(t.caption)) != QLatin1String("0")) {
            dialogs_.messageBox(QStringLiteral("该程序正在运行，\r\n请关闭后再试，\r\n如还有问题，\r\n请点帮助。"));
            return;
        }
        net_download_tool(row, tool_HOST_ + t.serverAddress, programPath(t.fileName), t.fileName);
    } catch (const vb::VbError& e) {
        showError(e.description());
    }
}

void Frm_updata::net_download_tool(int row, const QString& url, const QString& target, const QString& fileName)
{
    Cmd_new->setEnabled(false);
    Grid_up->setTextMatrix(row, 3, QStringLiteral("正在下载"));
    tool_REC& t = tool_LIST[row];
    bool done = false;
    qint16 version = 0;
    // Names and version are checked first, so a refused download fetches and writes nothing.
    try {
        if (isBareName(t.caption) && namesAFile(fileName) && wholeVersion(t.serverVersion, &version))
            done = downloadProgram(s_.http, s_.signature, url, target).ok;
    } catch (const std::exception&) {
        done = false;
    }
    if (done) {
        Grid_up->setTextMatrix(row, 3, QStringLiteral("下载成功！"));
        Grid_up->setTextMatrix(row, 5, Grid_up->textMatrix(row, 2));
        t.localVersion = t.serverVersion;
        set_ver(frame_.folder().verFile(t.caption), version);
    } else {
        Grid_up->setTextMatrix(row, 3, QStringLiteral("下载失败！"));
    }
    Cmd_new->setEnabled(true);
}
