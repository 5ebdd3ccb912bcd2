/*
 * Builds and runs the resource binder window: two grids, each with an entry box and a row of
 * buttons, plus file, edit and help menus. Every operation is written once against a Side, which
 * pairs a grid and its box with the BinderColumn holding the rows. The grid only shows that column
 * and is refreshed through showRow or showAll after each change. Form_Load must run before use and
 * again after each close, since closeEvent only clears loaded_. Executing a row emits one of the
 * two signals, and opening and saving go through the binder list functions.
 */
#include "main/aux/frm_bind.h"

#include "platform/dialogs.h"
#include "platform/runtime/file_queries.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/vb_color.h"
#include "shared/error_reporter.h"
#include "shared/shell_open.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

const QString kCaption = QStringLiteral("学习资源绑定器");
// Widths and positions here are in twips; the address column gets what the grid width leaves after
// the first two columns.
constexpr int kGridWidth = 8295;
constexpr quint32 kUnmarkedColour = 0x8000000E;  // the highlight-text colour
constexpr quint32 kMarkedColour = 0xFFFF;        // yellow
constexpr int kNumberCol = 1;
constexpr int kAddressCol = 2;

FlexGrid* makeGrid(QWidget* parent, int top, int height)
{
    auto* grid = new FlexGrid(parent);
    // One heading row plus ten, so grid row n is list row n and no translation is needed.
    grid->setRows(binder::kRows + 1);
    grid->setCols(3);
    twips::place(*grid, 240, top, kGridWidth, height);
    return grid;
}

QLineEdit* makeBox(QWidget* parent, int top)
{
    auto* box = new QLineEdit(parent);
    twips::place(*box, 240, top, kGridWidth, 375);
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* caption, int left, int top)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    twips::place(*button, left, top, 800, 375);
    return button;
}

}  // namespace

Frm_bind::Frm_bind(Services services, QWidget* parent)
    : QMainWindow(parent), s_(std::move(services)), wave_{binder::Kind::Audio, nullptr, nullptr, {}},
      txt_{binder::Kind::Text, nullptr, nullptr, {}}
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    menu_open = file->addAction(QStringLiteral("打开"), this, &Frm_bind::menu_open_Click);
    menu_save = file->addAction(QStringLiteral("保存"), this, &Frm_bind::menu_save_Click);
    menu_exit = file->addAction(QStringLiteral("退出"), this, &Frm_bind::menu_exit_Click);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    menu_copy = edit->addAction(QStringLiteral("音频行复制"), this, &Frm_bind::menu_copy_Click);
    menu_paste = edit->addAction(QStringLiteral("音频行粘贴"), this, &Frm_bind::menu_paste_Click);
    menu_copy_txt = edit->addAction(QStringLiteral("文字行复制"), this, &Frm_bind::menu_copy_txt_Click);
    menu_paste_txt = edit->addAction(QStringLiteral("文字行粘贴"), this, &Frm_bind::menu_paste_txt_Click);
    menu_help = menuBar()->addAction(QStringLiteral("帮助(&H)"), this, &Frm_bind::menu_help_Click);

    auto* c = new QWidget(this);
    setCentralWidget(c);
    Gridwave = makeGrid(c, 120, 1575);
    Text_wave = makeBox(c, 1920);
    Cmd_dowave = makeButton(c, "执行", 240, 2400);
    Cmd_add_wave = makeButton(c, "添加", 1200, 2400);
    Cmd_delete_wave = makeButton(c, "删除", 2040, 2400);
    cmd_clea_wave = makeButton(c, "清空", 3000, 2400);
    Cmd_downoad_wave = makeButton(c, "下载", 3960, 2400);
    Gridtxt = makeGrid(c, 3240, 1695);
    Text_txt = makeBox(c, 5040);
    Cmd_dotxt = makeButton(c, "执行", 240, 5520);
    Cmd_add_txt = makeButton(c, "添加", 1200, 5520);
    Cmd_delete_txt = makeButton(c, "删除", 2160, 5520);
    cmd_clea_txt = makeButton(c, "清空", 3120, 5520);
    Cmd_downoad_txt = makeButton(c, "下载", 4080, 5520);
    // The download buttons have no function.
    Cmd_downoad_wave->setEnabled(false);
    Cmd_downoad_txt->setEnabled(false);
    // The menu bar's height is added so that the central area keeps its full height.
    resize(twips::toPixels(8900), twips::toPixels(6100) + menuBar()->sizeHint().height());

    wave_.grid = Gridwave;
    wave_.box = Text_wave;
    txt_.grid = Gridtxt;
    txt_.box = Text_txt;

    connect(Cmd_dowave, &QPushButton::clicked, this, &Frm_bind::Cmd_dowave_Click);
    connect(Cmd_add_wave, &QPushButton::clicked, this, &Frm_bind::Cmd_add_wave_Click);
    connect(Cmd_delete_wave, &QPushButton::clicked, this, &Frm_bind::Cmd_delete_wave_Click);
    connect(cmd_clea_wave, &QPushButton::clicked, this, &Frm_bind::cmd_clea_wave_Click);
    connect(Cmd_dotxt, &QPushButton::clicked, this, &Frm_bind::Cmd_dotxt_Click);
    connect(Cmd_add_txt, &QPushButton::clicked, this, &Frm_bind::Cmd_add_txt_Click);
    connect(Cmd_delete_txt, &QPushButton::clicked, this, &Frm_bind::Cmd_delete_txt_Click);
    connect(cmd_clea_txt, &QPushButton::clicked, this, &Frm_bind::cmd_clea_txt_Click);
    connect(Gridwave, &FlexGrid::click, this, &Frm_bind::Gridwave_Click);
    connect(Gridtxt, &FlexGrid::click, this, &Frm_bind::Gridtxt_Click);
}

void Frm_bind::Form_Load()
{
    setWindowTitle(kCaption);
    for (Side* side : {&wave_, &txt_}) {
        FlexGrid* grid = side->grid;
        grid->setColWidth(0, 300);
        grid->setColWidth(kNumberCol, 600);
        // 8295 - 1400 leaves 6895 twips for the address column.
        grid->setColWidth(kAddressCol, kGridWidth - 1400);
        grid->setTextMatrix(0, kNumberCol, QStringLiteral("序号"));
        // The window is kept between openings, so a cell marked yellow in an earlier session is
        // set back to the unmarked colour before its row is forgotten.
        if (side->highlighted > 0)
            grid->setCellBackColor(side->highlighted, kAddressCol, vbcolor::toQColor(kUnmarkedColour, grid->palette()));
        side->highlighted = 0;
    }
    Gridwave->setTextMatrix(0, kAddressCol, QStringLiteral("音频文件地址"));
    Gridtxt->setTextMatrix(0, kAddressCol, QStringLiteral("文字文件地址"));
    // Each list is reset to one row holding the sample address, with rows 2..10 emptied; an empty
    // sample still numbers row 1.
    wave_.rows.fill({s_.sampleAudio});
    txt_.rows.fill({s_.sampleText});
    showAll(wave_);
    showAll(txt_);
    loaded_ = true;
}

void Frm_bind::closeEvent(QCloseEvent* event)
{
    // Only the flag is dropped; the grids keep their contents until the next Form_Load resets
    // them.
    loaded_ = false;
    QMainWindow::closeEvent(event);
}

void Frm_bind::showRow(Side& side, int row)
{
    // The number comes from the list's numbered flag, not from the address, so a row pasted empty
    // still shows its number.
    side.grid->setTextMatrix(row, kNumberCol, side.rows.numbered(row) ? QString::number(row) : QString());
    side.grid->setTextMatrix(row, kAddressCol, side.rows.address(row));
}

void Frm_bind::showAll(Side& side)
{
    for (int row = 1; row <= binder::kRows; ++row)
        showRow(side, row);
}

bool Frm_bind::onAddressCell(const Side& side)
{
    // Row 0 is the heading row, so it is excluded; column 0 and the number column never count.
    return side.grid->col() == kAddressCol && side.grid->row() >= 1;
}

QString Frm_bind::binderFolder() const { return s_.folder.path(QStringLiteral("网站/学习资源绑定器")); }

void Frm_bind::setFileCaption(const QString& path) { setWindowTitle(kCaption + QStringLiteral("     ") + path); }

void Frm_bind::add(Side& side)
{
    s_.reporter.guarded(1, {}, [&] {
        int row = 0;
        // The box keeps its text after an add, so pressing again puts the same address into the
        // next free row.
        switch (side.rows.add(side.box->text(), row)) {
        case binder::BinderColumn::Added::Added: showRow(side, row); return;
        // This message is shown for one to three characters as well as for an empty box.
        case binder::BinderColumn::Added::TooShort: s_.dialogs.messageBox(QStringLiteral("文本框无地址")); return;
        case binder::BinderColumn::Added::Full: s_.dialogs.messageBox(QStringLiteral("行太多无法插入！")); return;
        }
    });
}

void Frm_bind::clear(Side& side)
{
    s_.reporter.guarded(1, {}, [&] {
        const QString question = side.kind == binder::Kind::Audio ? QStringLiteral("确实要清空所有音频么？")
                                                                   : QStringLiteral("确实要清空所有文本么？");
        if (s_.dialogs.messageBox(question, MsgButtons::YesNo) != MsgResult::Yes)
            return;
        side.rows.clear();
        showAll(side);
    });
}

void Frm_bind::erase(Side& side)
{
    s_.reporter.guarded(1, {}, [&] {
        // Deleting uses the current cell's row, while executing uses rowSel. The deleted row is
        // emptied in place and the rows below do not move up.
        const int row = side.grid->row();
        if (row < 1)
            return;
        if (s_.dialogs.messageBox(binder::deleteQuestion(side.kind, row), MsgButtons::YesNo) != MsgResult::Yes)
            return;
        side.rows.erase(row);
        showRow(side, row);
    });
}

QString Frm_bind::rowToExecute(Side& side)
{
    const int row = side.grid->rowSel();
    if (row < 1) {
        s_.dialogs.messageBox(QStringLiteral("先选择一个行"));
        return {};
    }
    // An empty address gets a message and is still returned; callers emit nothing when the address
    // is empty.
    const QString address = side.rows.address(row);
    if (address.isEmpty())
        s_.dialogs.messageBox(QStringLiteral("空气无法执行"));
    return address;
}

void Frm_bind::highlight(Side& side)
{
    try {
        if (!onAddressCell(side))
            return;
        FlexGrid* grid = side.grid;
        // Only one address cell per grid is marked at a time: the previous one is set back first,
        // even when it is in the same row.
        if (side.highlighted > 0)
            grid->setCellBackColor(side.highlighted, kAddressCol, vbcolor::toQColor(kUnmarkedColour, grid->palette()));
        grid->setCellBackColor(grid->row(), kAddressCol, vbcolor::toQColor(kMarkedColour));
        side.highlighted = grid->row();
    } catch (const vb::VbError&) {
        // A runtime error from the colour changes is shown as this message instead of going
        // through the reporter.
        s_.dialogs.messageBox(QStringLiteral("失败!"));
    }
}

void Frm_bind::copy(Side& side)
{
    s_.reporter.guarded(1, {}, [&] {
        if (!onAddressCell(side))
            return;
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(side.rows.address(side.grid->row()));
    });
}

void Frm_bind::paste(Side& side)
{
    s_.reporter.guarded(1, {}, [&] {
        if (!onAddressCell(side))
            return;
        const int row = side.grid->row();
        // Unlike add, the pasted text is not checked for length, may be empty and replaces
        // whatever the row held; the row becomes numbered either way.
        side.rows.set(row, QGuiApplication::clipboard()->text());
        showRow(side, row);
    });
}

void Frm_bind::Cmd_add_wave_Click() { add(wave_); }
void Frm_bind::Cmd_add_txt_Click() { add(txt_); }
void Frm_bind::cmd_clea_wave_Click() { clear(wave_); }
void Frm_bind::cmd_clea_txt_Click() { clear(txt_); }
void Frm_bind::Cmd_delete_wave_Click() { erase(wave_); }
void Frm_bind::Cmd_delete_txt_Click() { erase(txt_); }
void Frm_bind::Gridwave_Click() { highlight(wave_); }
void Frm_bind::Gridtxt_Click() { highlight(txt_); }
void Frm_bind::menu_copy_Click() { copy(wave_); }
void Frm_bind::menu_copy_txt_Click() { copy(txt_); }
void Frm_bind::menu_paste_Click() { paste(wave_); }
void Frm_bind::menu_paste_txt_Click() { paste(txt_); }

void Frm_bind::Cmd_dowave_Click()
{
    s_.reporter.guarded(1, {}, [&] {
        const QString address = rowToExecute(wave_);
        if (!address.isEmpty())
            emit audioRowExecuted(address);
    });
}

void Frm_bind::Cmd_dotxt_Click()
{
    s_.reporter.guarded(1, {}, [&] {
        const QString address = rowToExecute(txt_);
        if (!address.isEmpty())
            emit textRowExecuted(address);
    });
}

void Frm_bind::menu_open_Click()
{
    s_.reporter.guarded(1, {}, [&] {
        FileDialogRequest request;
        request.title = QStringLiteral("选择你要打开的学习资源");
        request.startFolder = binderFolder();
        request.filter = QStringLiteral("资源列表*.txt|*.txt");
        request.defaultName = QStringLiteral("dixie.txt");
        const QString path = s_.dialogs.openFile(request);
        // A path that does not name an existing file raises file not found before either grid is
        // touched.
        if (!files::fileExists(path))
            vb::raise(vb::kFileNotFound);
        // Both grids are emptied and redrawn before reading, so a read that fails leaves them
        // empty rather than showing the old rows.
        for (Side* side : {&wave_, &txt_}) {
            side->rows.clear();
            showAll(*side);
        }
        const binder::BinderList list = binder::readBinderList(path);
        // Rows come back compacted: the file holds no empty rows, so each kind's records land in
        // rows 1..n.
        wave_.rows.fill(list.audio);
        txt_.rows.fill(list.text);
        showAll(wave_);
        showAll(txt_);
        setFileCaption(path);
    });
}

void Frm_bind::menu_save_Click()
{
    s_.reporter.guarded(1, {}, [&] {
        // Saving needs at least one non-empty address in either list; numbered empty rows do not
        // count.
        if (!wave_.rows.anyAddress() && !txt_.rows.anyAddress()) {
            s_.dialogs.messageBox(QStringLiteral("没有资源文件！"));
            return;
        }
        FileDialogRequest request;
        request.title = QStringLiteral("保存学习资源文件到");
        request.startFolder = binderFolder();
        request.filter = QStringLiteral("文件列表*.txt|*.txt");
        request.defaultName = QStringLiteral("学习资源绑定器文件1.txt");
        request.askOverwrite = true;
        const QString path = s_.dialogs.saveFile(request);
        // The file is written whole from both lists, and only after that does the caption take the
        // new path.
        binder::writeBinderList(path, wave_.rows, txt_.rows);
        setFileCaption(path);
    });
}

void Frm_bind::menu_exit_Click() { close(); }

void Frm_bind::menu_help_Click()
{
    netnetopen_FILEpageIE(s_.shell, s_.dialogs, s_.reporter, s_.site_HOST + QStringLiteral("help/helpbind.htm"));
}
