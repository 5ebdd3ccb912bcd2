/*
 * Builds the updater window (menus, a choice of two servers, a download button and a 501 by 6
 * grid) and drives an UpdateList from it. Each menu command or the download button hands a fetch
 * to work_ for the background; its callback fills grid rows from list_ and then clears fetching_.
 * fetching_ is the one guard shared by the exe listing, the tool listing and the download, so a
 * second start is ignored while one is under way. A grid click marks column 1 of a row, and the
 * download button acts only on that column. Form_Load must run after the constructor, since it
 * sizes column 1 from column 0.
 */
#include "updater/frm_updata.h"

#include "platform/background_work.h"
#include "platform/dialogs.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "platform/shell.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/vb_color.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Row 0 holds the headers and rows 1 and up hold listed programs; the exe listing blanks rows 2 to
// 500.
constexpr int kGridRows = 501;
constexpr int kGridCols = 6;
constexpr quint32 kUnmarkedColour = 0x8000000E;
constexpr quint32 kMarkedColour = 0xFFFF;  // yellow

}  // namespace

ToolIdentity Frm_updata::toolIdentity()
{
    return {QStringLiteral("Upgrix"), 103, QStringLiteral("Upgrix程序必须在Tovik.exe主程序位置运行！")};
}

Frm_updata::Frm_updata(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent)
    : ToolWindow(frame, adapters.dialogs, parent),
      shell_(adapters.shell),
      work_(adapters.background, *this),
      list_(adapters)
{
    // Read once here and used only to build the help address; choosing a server changes the list's
    // host, not this one.
    site_HOST_ = adapters.settings.get(Setting::SiteHost);

    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    menu_up_exe = file->addAction(QStringLiteral("Tovik主程序升级"), this, &Frm_updata::menu_up_exe_Click);
    menu_up_tool = file->addAction(QStringLiteral("Tovik工具升级"), this, &Frm_updata::menu_up_tool_Click);
    menu_up_data = file->addAction(QStringLiteral("Tovik数据升级"), this, &Frm_updata::menu_up_data_Click);
    // Its handler only sets mode 3, for which UpdateList::choose answers Ignored.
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
    // Checked at the start to match UpdateList, whose first host is the one that chooseServer(2)
    // selects.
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
    // Column 1 is left out here because Form_Load sets it.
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
        // Column 1 is four times column 0, so 600 gives 2400. A run-time error in the grid is
        // shown and the result false is passed to exec by main.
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

void Frm_updata::showError(const QString& description) { dialogs_.messageBox(description); }

void Frm_updata::showRow(int row)
{
    // list_.tool uses std::array::at, so a row outside 0..29 throws std::out_of_range. Column 3
    // shows one of two texts, picked by the installed flag.
    const tool_REC& t = list_.tool(row);
    Grid_up->setTextMatrix(row, 0, QString::number(row));
    Grid_up->setTextMatrix(row, 1, t.caption);
    Grid_up->setTextMatrix(row, 2, t.serverVersion);
    Grid_up->setTextMatrix(row, 3, t.installed ? QStringLiteral("已经有") : QStringLiteral("未下载"));
    Grid_up->setTextMatrix(row, 4, t.runState);
    Grid_up->setTextMatrix(row, 5, t.localVersion);
}

void Frm_updata::menu_up_exe_Click()
{
    if (fetching_)
        return;
    fetching_ = true;
    menu_up_exe->setEnabled(false);
    // The fetch function is built now with the current host; the callback runs with its result
    // once the background work ends.
    work_.run<UpdateList::MainVersion>(list_.mainVersionFetch(), [this](const UpdateList::MainVersion& fetched) {
        try {
            // On a failed fetch fetched.server is 0, so row 1 shows version 0.
            list_.listMainProgram(fetched.server);
            showRow(1);
            // The main program is there: the updater runs beside it.
            Grid_up->setTextMatrix(1, 3, QStringLiteral("已经有"));
            // Mode 0 lists a single row, so everything a tool listing left in rows 2 and below is
            // blanked.
            for (int r = 2; r < kGridRows; ++r) {
                for (int c = 0; c < kGridCols; ++c)
                    Grid_up->setTextMatrix(r, c, QString());
            }
        } catch (const vb::VbError& e) {
            showError(e.description());
        }
        // These steps come after the try, so a run-time error in the listing still re-enables the
        // command and frees the guard.
        menu_up_exe->setEnabled(true);
        fetching_ = false;
        // The row shows version 0; the box says why.
        if (!fetched.failure.isEmpty())
            showError(fetched.failure);
    });
}

void Frm_updata::menu_up_tool_Click() { load_tovik_tool(); }

void Frm_updata::menu_up_data_Click() { list_.setDataMode(); }

void Frm_updata::menu_exit_Click() { close(); }

void Frm_updata::menu_help_Click()
{
    try {
        // Only the NotFound result brings a message; any other result of the shell is passed over
        // silently.
        if (shell_.open(site_HOST_ + QStringLiteral("help/helpup.htm")) == ShellResult::NotFound)
            dialogs_.messageBox(QStringLiteral("文件不存在"), MsgButtons::Ok, MsgIcon::Exclamation);
    } catch (const vb::VbError& e) {
        showError(e.description());
    }
}

void Frm_updata::Option_tovik1_Click() { list_.chooseServer(1); }

void Frm_updata::Option_tovik2_Click() { list_.chooseServer(2); }

void Frm_updata::Grid_up_Click()
{
    try {
        const int row = Grid_up->row();
        // Row 0 is the header row, and negative rows mean nothing is selected.
        if (row <= 0)
            return;
        // Moving the current column to 1 lets the col() == 1 test in Cmd_new_Click pass after a
        // click anywhere in the row.
        Grid_up->setCol(1);
        // highlightedRow_ 0 means no row is marked yet; the previous mark takes back the unmarked
        // colour, resolved against the grid's palette.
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
    if (fetching_)
        return;
    fetching_ = true;
    menu_up_tool->setEnabled(false);
    work_.run<UpdateList::ToolListAnswer>(list_.toolListFetch(), [this](const UpdateList::ToolListAnswer& fetched) {
        // For a list that could not be fetched, listTools leaves tool_NUM at 0, so the loop shows
        // no rows and only the failure message appears.
        list_.listTools(fetched.blocks);
        for (int r = 1; r <= list_.tool_NUM(); ++r)
            showRow(r);
        menu_up_tool->setEnabled(true);
        fetching_ = false;
        if (!fetched.failure.isEmpty())
            showError(fetched.failure);
    });
}

void Frm_updata::Cmd_new_Click()
{
    // A click on any other column, or while a fetch is under way, does nothing.
    if (fetching_ || Grid_up->col() != 1)
        return;
    const int row = Grid_up->row();
    switch (list_.choose(row)) {
    case UpdateList::Choice::NotListed: dialogs_.messageBox(QStringLiteral("请先选择一个程序")); return;
    case UpdateList::Choice::Ignored: return;
    case UpdateList::Choice::Current: dialogs_.messageBox(QStringLiteral("已经是最新版本了")); return;
    case UpdateList::Choice::Running:
        dialogs_.messageBox(QStringLiteral("该程序正在运行，\r\n请关闭后再试，\r\n如还有问题，\r\n请点帮助。"));
        return;
    case UpdateList::Choice::Download: net_download_tool(row); return;
    }
}

void Frm_updata::net_download_tool(int row)
{
    // The guard is set here without a test because Cmd_new_Click, the only caller shown, has
    // already checked it.
    fetching_ = true;
    Cmd_new->setEnabled(false);
    Grid_up->setTextMatrix(row, 3, QStringLiteral("正在下载"));
    work_.run<bool>(list_.downloadFetch(row), [this, row](bool ok) {
        if (ok) {
            // The local version takes the server's, so a second click on the same row answers
            // Current instead of downloading again.
            list_.downloaded(row);
            Grid_up->setTextMatrix(row, 3, QStringLiteral("下载成功！"));
            Grid_up->setTextMatrix(row, 5, list_.tool(row).localVersion);
        } else {
            Grid_up->setTextMatrix(row, 3, QStringLiteral("下载失败！"));
        }
        Cmd_new->setEnabled(true);
        fetching_ = false;
    });
}
