/*
 * Builds and runs the report window: a FlexGrid with one header row above ReportTable::kRows data
 * rows, a read-only tip box, a row of buttons and a file-type panel that starts hidden.
 * ReportTable holds each row's number, address and tip. Each handler changes table_ first and then
 * copies the changed rows into the grid through showRow or showRows, so the grid only mirrors the
 * table. Most handlers run inside reporter_.guarded, so a vb::raise inside them ends the handler
 * and goes to the reporter instead of the caller. The player is made once in the constructor and
 * reused by every Play execution, while browsing goes back to the owning window through windows_.
 */
#include "fetch/frm_an_report.h"

#include "fetch/fetchora_windows.h"
#include "platform/dialogs.h"
#include "platform/player.h"
#include "platform/runtime/file_queries.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/grid_mark.h"
#include "platform/widgets/twips.h"
#include "shared/error_reporter.h"
#include "shared/net_list.h"
#include "shared/shell_open.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("学习资源分析报告");
// Window size in twips. The width also sets the starting width of the address column in
// buildControls.
constexpr int kWidth = 10500;
constexpr int kHeight = 8400;

}  // namespace

Frm_an_report::Frm_an_report(FetchoraWindows& windows, const ToolAdapters& adapters, const ErrorReporter& reporter,
                             QString programTitle, QWidget* parent)
    : QMainWindow(parent), windows_(windows), a_(adapters), reporter_(reporter), programTitle_(std::move(programTitle))
{
    // Closing deletes the window, and its table and player go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kCaption);
    // makePlayer may be unset, and player_ then stays null. The reason text written into why is
    // not used.
    if (a_.makePlayer) {
        QString why;
        player_ = a_.makePlayer(PlayerPanels::None, &why);
    }
    buildMenus();
    buildControls();
    resize(twips::toPixels(kWidth), twips::toPixels(kHeight));
}

Frm_an_report::~Frm_an_report() = default;

void Frm_an_report::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    menu_open = file->addAction(QStringLiteral("打开"), this, &Frm_an_report::menu_open_Click);
    menu_save = file->addAction(QStringLiteral("保存"), this, &Frm_an_report::menu_save_Click);
    // These two have no action.
    menu_save_select = file->addAction(QStringLiteral("保存选中类型"));
    menu_saveashtml = file->addAction(QStringLiteral("保存为网页格式"));
    menu_save_select->setEnabled(false);
    menu_saveashtml->setEnabled(false);
    menu_exit = file->addAction(QStringLiteral("退出"), this, &Frm_an_report::menu_exit_Click);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    MENU_COPY = edit->addAction(QStringLiteral("行复制"), this, &Frm_an_report::MENU_COPY_Click);
    MENU_PASTE = edit->addAction(QStringLiteral("行粘贴"), this, &Frm_an_report::MENU_PASTE_Click);
    menu_clea = edit->addAction(QStringLiteral("行清空"), this, &Frm_an_report::menu_clea_Click);
    menu_insert = edit->addAction(QStringLiteral("行插入"), this, &Frm_an_report::menu_insert_Click);
    menu_help = menuBar()->addAction(QStringLiteral("帮助(&H)"), this, &Frm_an_report::menu_help_Click);
}

void Frm_an_report::buildControls()
{
    auto* surface = new QWidget(this);
    setCentralWidget(surface);

    Gridadd = new FlexGrid(surface);
    // The extra row is the header, so data row r of table_ is grid row r, from 1 to kRows. showRow
    // and addressCellRow both rely on this.
    Gridadd->setRows(ReportTable::kRows + 1);
    Gridadd->setCols(3);
    Gridadd->setColWidth(0, 300);
    Gridadd->setColWidth(1, 600);
    // 10500 - 240 - 1400 = 8860 twips is only a starting width, because the last section is
    // stretched below.
    Gridadd->setColWidth(2, kWidth - 240 - 1400);
    // The address column takes what the window gives the grid.
    Gridadd->horizontalHeader()->setStretchLastSection(true);
    // Column 0 has no header and showRow never writes it. Column 1 holds the row number and column
    // 2 the address.
    Gridadd->setTextMatrix(0, 1, QStringLiteral("序号"));
    Gridadd->setTextMatrix(0, 2, QStringLiteral("资源文件地址"));

    Text_sname = new QLineEdit(surface);
    Text_sname->setReadOnly(true);
    Cmd_do = new QPushButton(QStringLiteral("执行"), surface);
    Cmd_add = new QPushButton(QStringLiteral("添加"), surface);
    Cmd_delete = new QPushButton(QStringLiteral("删除"), surface);
    Cmd_clea = new QPushButton(QStringLiteral("清空"), surface);
    Cmd_find = new QPushButton(QStringLiteral("查找"), surface);
    // These two have no action.
    Cmd_name = new QPushButton(QStringLiteral("匹配"), surface);
    Cmd_download = new QPushButton(QStringLiteral("下载"), surface);
    Cmd_name->setEnabled(false);
    Cmd_download->setEnabled(false);

    Frame_type = new QGroupBox(QStringLiteral("文件类型查找"), surface);
    auto* types = new QGridLayout(Frame_type);
    int column = 0;
    // One checkbox per type, placed left to right in row 0 of the panel. typeChecks keeps them in
    // this order.
    for (const char* caption : {"txt", "html", "htm", "ra", "rm", "ram", "mp3"}) {
        auto* check = new QCheckBox(QString::fromLatin1(caption), Frame_type);
        typeChecks << check;
        types->addWidget(check, 0, column++);
    }
    Cmd_find_type = new QPushButton(QStringLiteral("查找类型"), Frame_type);
    Cmd_cancel = new QPushButton(QStringLiteral("放弃退出"), Frame_type);
    // The two buttons span three columns each, 0–2 and 4–6, which leaves column 3 empty between
    // them.
    types->addWidget(Cmd_find_type, 1, 0, 1, 3);
    types->addWidget(Cmd_cancel, 1, 4, 1, 3);
    // Hidden until Cmd_find_Click shows it.
    Frame_type->hide();

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Cmd_do, Cmd_add, Cmd_delete, Cmd_clea, Cmd_find, Cmd_name, Cmd_download})
        buttons->addWidget(b);
    auto* column1 = new QVBoxLayout(surface);
    // Stretch factor 1 gives the grid all the spare height, while the other rows keep their
    // natural size.
    column1->addWidget(Gridadd, 1);
    column1->addWidget(Text_sname);
    column1->addLayout(buttons);
    column1->addWidget(Frame_type);

    connect(Gridadd, &FlexGrid::click, this, &Frm_an_report::Gridadd_Click);
    connect(Cmd_do, &QPushButton::clicked, this, &Frm_an_report::Cmd_do_Click);
    // The Add and Delete buttons share the handlers of the insert and clear-row menu items.
    connect(Cmd_add, &QPushButton::clicked, this, &Frm_an_report::menu_insert_Click);
    connect(Cmd_delete, &QPushButton::clicked, this, &Frm_an_report::menu_clea_Click);
    connect(Cmd_clea, &QPushButton::clicked, this, &Frm_an_report::Cmd_clea_Click);
    connect(Cmd_find, &QPushButton::clicked, this, &Frm_an_report::Cmd_find_Click);
    connect(Cmd_find_type, &QPushButton::clicked, this, &Frm_an_report::Cmd_find_type_Click);
    // Both panel buttons only hide the panel, because Cmd_find_type_Click does nothing else.
    connect(Cmd_cancel, &QPushButton::clicked, this, &Frm_an_report::Cmd_find_type_Click);
}

// Copies one row of table_ into grid row r. Both are indexed the same way, from 1.
void Frm_an_report::showRow(int r)
{
    const ReportTable::Row& row = table_.row(r);
    Gridadd->setTextMatrix(r, 1, row.number);
    Gridadd->setTextMatrix(r, 2, row.address);
}

// Redraws every one of the kRows rows, not just the changed ones. It is used after fill, open and
// clearAll.
void Frm_an_report::showRows()
{
    for (int r = 1; r <= ReportTable::kRows; ++r)
        showRow(r);
}

int Frm_an_report::addressCellRow() const
{
    // Example: a click on row 5, column 2 gives 5. A click on row 5, column 1, or anywhere on the
    // header row, gives 0, and the callers then do nothing.
    return Gridadd->row() >= 1 && Gridadd->col() == 2 ? Gridadd->row() : 0;
}

// Start folder of the open and save dialogs, inside the tool's folder.
QString Frm_an_report::listFolder() const { return a_.folder.path(QStringLiteral("网站/下载文件列表")); }

int Frm_an_report::showLinks(int firstRow, const QVector<linkscan::Link>& links)
{
    show();
    raise();
    // The title marks the rows as not saved until menu_open or menu_save puts a file path there.
    setWindowTitle(kCaption + QStringLiteral("    文件未保存  "));
    // The table decides which rows the links fill and where it stops. Its last filled row goes
    // back to the caller.
    const int last = table_.fill(firstRow, links);
    showRows();
    return last;
}

void Frm_an_report::Gridadd_Click()
{
    try {
        const int r = addressCellRow();
        if (r == 0)
            return;
        Text_sname->setText(table_.tip(r));
        // Marks the clicked row in the grid. markRow_ is passed along with it, and mark_ROW
        // exposes its value.
        markClickedRow(*Gridadd, 2, markRow_);
    } catch (const vb::VbError&) {
        a_.dialogs.messageBox(QStringLiteral("失败!"));
    }
}

void Frm_an_report::Cmd_do_Click()
{
    reporter_.guarded(1, {}, [this] {
        // The table sorts the selected row into one of four cases: no row, an empty row, a
        // playable address or an address for the browser.
        const ReportTable::Execution run = table_.execution(Gridadd->rowSel());
        switch (run.what) {
        case ReportTable::Execution::NoRow:
            a_.dialogs.messageBox(QStringLiteral("先选择一个行"));
            break;
        case ReportTable::Execution::EmptyRow:
            a_.dialogs.messageBox(QStringLiteral("空气无法执行"));
            break;
        case ReportTable::Execution::Play:
            // With no player the raise ends the handler, and the guard reports it.
            if (!player_)
                vb::raise(429);  // the player component could not create its object
            // The player opens only the addresses it allows; others raise its error event.
            player_->setSource(run.address);
            player_->play();
            // After playback starts, the title shows the program title and the address instead of
            // the report caption.
            setWindowTitle(programTitle_ + QStringLiteral("    ") + run.address);
            break;
        case ReportTable::Execution::Browse:
            // Addresses the player is not chosen for are handed to the owning window, which shows
            // them in its page view.
            windows_.browseTo(run.address);
            break;
        }
    });
}

void Frm_an_report::menu_insert_Click()
{
    reporter_.guarded(1, {}, [this] {
        const QString answer = a_.dialogs.inputBox(QStringLiteral("输入你想插入的地址"));
        // Three characters or fewer count as no address. For example, "abc" is refused and "abcd"
        // is inserted.
        if (answer.size() <= 3) {
            a_.dialogs.messageBox(QStringLiteral("无地址"));
            return;
        }
        // insert returns the row it used, or 0 when there is no room. Only that one row is
        // redrawn.
        const int r = table_.insert(answer);
        if (r == 0) {
            a_.dialogs.messageBox(QStringLiteral("行太多无法插入！"));
            return;
        }
        showRow(r);
    });
}

void Frm_an_report::menu_clea_Click()
{
    reporter_.guarded(1, {}, [this] {
        // Unlike copy and paste, this takes the current row whatever its column. Only the header
        // row 0 is refused.
        const int r = Gridadd->row();
        if (r < 1)
            return;
        const QString question = QStringLiteral("确实要清除第<") + QString::number(r) + QStringLiteral(">行么？");
        if (a_.dialogs.messageBox(question, MsgButtons::YesNo) != MsgResult::Yes)
            return;
        table_.clearRow(r);
        // Only grid row r is redrawn after the table clears it.
        showRow(r);
    });
}

void Frm_an_report::Cmd_clea_Click()
{
    reporter_.guarded(1, {}, [this] {
        if (a_.dialogs.messageBox(QStringLiteral("确实要清空所有文件地址频么？"), MsgButtons::YesNo) != MsgResult::Yes)
            return;
        // Every row is cleared in the table and then redrawn.
        table_.clearAll();
        showRows();
    });
}

void Frm_an_report::MENU_COPY_Click()
{
    reporter_.guarded(1, {}, [this] {
        const int r = addressCellRow();
        if (r == 0)
            return;
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        // Only the address is copied, not the number or the tip.
        clipboard->setText(table_.row(r).address);
    });
}

void Frm_an_report::MENU_PASTE_Click()
{
    reporter_.guarded(1, {}, [this] {
        const int r = addressCellRow();
        if (r == 0)
            return;
        // The table takes the clipboard text for row r, and only that grid row is redrawn.
        table_.paste(r, QGuiApplication::clipboard()->text());
        showRow(r);
    });
}

void Frm_an_report::menu_open_Click()
{
    reporter_.guarded(1, {}, [this] {
        FileDialogRequest request;
        request.title = QStringLiteral("选择你要打开的学习资源列表");
        request.startFolder = listFolder();
        request.filter = QStringLiteral("网络列表*.txt|*.txt");
        request.defaultName = QStringLiteral("我喜欢听的歌.txt");
        const QString path = a_.dialogs.openFile(request);
        // A path that does not exist raises file-not-found, which the guard reports. The table is
        // then left untouched.
        if (!files::fileExists(path))
            vb::raise(vb::kFileNotFound);
        // At most kRows entries are read from the list.
        const netlist::Entries read = netlist::readFile(path, ReportTable::kRows);
        // The table loads the entries and reports two things: whether the list hit the row limit,
        // and whether an entry had no name.
        const ReportTable::Opened opened = table_.open(read.entries);
        showRows();
        // The warning comes after the redraw, so the rows that were read are already on screen.
        if (opened.full)
            a_.dialogs.messageBox(QStringLiteral("超过1000的记录将不被读入！"));
        // The opened path replaces the not-saved mark in the title. The error for an unnamed entry
        // is raised after this, so the loaded rows stay shown.
        setWindowTitle(kCaption + QStringLiteral("     ") + path);
        // An entry whose name could not be made shows its address as its tip.
        if (opened.unnamedEntry)
            vb::raise(vb::kInvalidCall);
    });
}

void Frm_an_report::menu_save_Click()
{
    reporter_.guarded(1, {}, [this] {
        // An empty table is refused before any dialog opens.
        if (!table_.hasEntries()) {
            a_.dialogs.messageBox(QStringLiteral("没有资源文件！"));
            return;
        }
        FileDialogRequest request;
        request.title = QStringLiteral("保存学习资源文件列表到");
        request.startFolder = listFolder();
        request.filter = QStringLiteral("下载文件列表*.txt|*.txt");
        request.defaultName = QStringLiteral("下载文件列表1.txt");
        // The dialog asks before it replaces an existing list.
        request.askOverwrite = true;
        const QString path = a_.dialogs.saveFile(request);
        // Writes all table entries. The title then shows the saved path in place of the not-saved
        // mark.
        netlist::writeFile(path, table_.entries());
        setWindowTitle(kCaption + QStringLiteral("     ") + path);
    });
}

void Frm_an_report::Cmd_find_Click() { Frame_type->show(); }

void Frm_an_report::Cmd_find_type_Click() { Frame_type->hide(); }

void Frm_an_report::menu_help_Click()
{
    // The help text lies inside the tool's folder. The shared opener gets the shell, the dialogs
    // and the reporter.
    netnetopen_FILEpageIE(a_.shell, a_.dialogs, reporter_, a_.folder.path(QStringLiteral("帮助/学习资源分析器报告帮助.txt")));
}

void Frm_an_report::menu_exit_Click() { close(); }
