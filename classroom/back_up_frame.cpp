/*
 * Shows the current lesson's back-up audio and text sources in two grids on a frame that starts
 * hidden, and opens whichever one the user double-clicks. MENU_BACK_Click finds the lesson that
 * the playback reports as current, fills both grids from that lesson's record in the lesson table,
 * and shows the frame. A single click marks a row. A double click goes through chosenRow, which
 * checks the row against the same record before its address is used. Audio goes to the shared
 * lesson player; text pages open in one text-page window, made on first use and held through a
 * guarded pointer.
 */
#include "classroom/back_up_frame.h"

#include "classroom/frm_wave_web.h"
#include "classroom/lesson_playback.h"
#include "platform/browser.h"
#include "platform/dialogs.h"
#include "platform/player.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/grid_mark.h"
#include "platform/widgets/twips.h"
#include "shared/error_reporter.h"

#include <QPushButton>

namespace {

// There is one heading row plus one row per possible back-up, so grid row r shows element r-1 of
// the record's back-up list.
constexpr int kRows = LessonRecord::kMaxBackUps + 1;

FlexGrid* makeGrid(QWidget* parent, const char* heading)
{
    auto* grid = new FlexGrid(parent);
    grid->setRows(kRows);
    grid->setCols(2);
    grid->setColWidth(0, 600);  // the fixed column of row numbers
    grid->setTextMatrix(0, 0, QStringLiteral("序号"));
    grid->setTextMatrix(0, 1, QString::fromUtf8(heading));
    return grid;
}

// The platform's text of a number: a blank stands for the sign of a positive one.
QString signedNumber(int n) { return n >= 0 ? QStringLiteral(" %1").arg(n) : QString::number(n); }

}  // namespace

BackUpFrame::BackUpFrame(Services services, QWidget* parent)
    : QGroupBox(QStringLiteral("当前音频文件后备地址"), parent), s_(std::move(services))
{
    Gridbackwave = makeGrid(this, "音频文件<双击打开>");
    gridbacktxt = makeGrid(this, "文本文件<双击打开>");
    Cmd_close_back = new QPushButton(QStringLiteral("关闭"), this);
    setAutoFillBackground(true);
    // The frame stays hidden until MENU_BACK_Click shows it; the close button only hides it again.
    hide();

    connect(Gridbackwave, &FlexGrid::click, this, &BackUpFrame::Gridbackwave_Click);
    connect(gridbacktxt, &FlexGrid::click, this, &BackUpFrame::gridbacktxt_Click);
    connect(Gridbackwave, &FlexGrid::dblClick, this, &BackUpFrame::Gridbackwave_DblClick);
    connect(gridbacktxt, &FlexGrid::dblClick, this, &BackUpFrame::gridbacktxt_DblClick);
    connect(Cmd_close_back, &QPushButton::clicked, this, &BackUpFrame::Cmd_close_back_Click);
}

void BackUpFrame::placeControls(int width, int height)
{
    const int margin = 120;
    const int top = 300;
    const int button = 360;
    // Sizes are in twips, and three margins (left, between, right) leave room for two equal grids:
    // a width of 9000 gives (9000 - 360) / 2 = 4320 per grid.
    const int gridWidth = (width - 3 * margin) / 2;
    const int gridHeight = height - top - button - 2 * margin;
    twips::place(*Gridbackwave, margin, top, gridWidth, gridHeight);
    twips::place(*gridbacktxt, 2 * margin + gridWidth, top, gridWidth, gridHeight);
    // The close button is 1200 twips wide and sits in the bottom-right corner, inside the margins.
    twips::place(*Cmd_close_back, width - margin - 1200, height - margin - button, 1200, button);
    // Column 1 is sized after the grid is placed, so it takes whatever width the grid has left
    // beside the number column.
    for (FlexGrid* grid : {Gridbackwave, gridbacktxt})
        grid->setColWidth(1, twips::geometry(*grid).width - grid->colWidth(0));
}

void BackUpFrame::fill(FlexGrid& grid, int count, const QString& label)
{
    // Every data row is rewritten, which also blanks rows left over from a lesson with more
    // back-ups. With count 2, rows 1 and 2 get "1" with label + " 1" and "2" with label + " 2",
    // and all later rows are emptied.
    for (int r = 1; r < kRows; ++r) {
        grid.setTextMatrix(r, 0, r <= count ? QString::number(r) : QString());
        grid.setTextMatrix(r, 1, r <= count ? label + signedNumber(r) : QString());
    }
}

void BackUpFrame::MENU_BACK_Click()
{
    const int now = s_.playback.web_FILEnow();
    // A value below 1 means no lesson is current, so the grids and the frame stay as they were.
    if (now < 1)
        return;
    const LessonRecord& lesson = s_.lessons.at(now);
    fill(*Gridbackwave, lesson.backWaveCount, QStringLiteral("后备音频文件"));
    fill(*gridbacktxt, lesson.backTextCount, QStringLiteral("后备文本文件"));
    show();
    raise();
}

void BackUpFrame::Gridbackwave_Click()
{
    try {
        // Only column 1 is marked. markedWave_ remembers the marked row between clicks, so each
        // grid keeps its own mark apart from the other's.
        markClickedRow(*Gridbackwave, 1, markedWave_);
    } catch (const vb::VbError&) {
        s_.dialogs.messageBox(QStringLiteral("失败!"));
    }
}

void BackUpFrame::gridbacktxt_Click()
{
    try {
        markClickedRow(*gridbacktxt, 1, markedText_);
    } catch (const vb::VbError&) {
        s_.dialogs.messageBox(QStringLiteral("失败!"));
    }
}

int BackUpFrame::chosenRow(FlexGrid& grid, int (*countOf)(const LessonRecord&))
{
    const int row = grid.row();
    // A double click on the heading row or on the number column is ignored without any message.
    if (row <= 0 || grid.col() != 1)
        return 0;
    // The grids keep their labels when another lesson opens: a row beyond the current
    // lesson's back-ups has nothing to open either.
    if (grid.textMatrix(row, 1).isEmpty() || row > countOf(s_.lessons.at(s_.playback.web_FILEnow()))) {
        s_.dialogs.messageBox(QStringLiteral("没有可打开的文件!"));
        return 0;
    }
    return row;
}

void BackUpFrame::Gridbackwave_DblClick()
{
    s_.reporter.guarded(1, {}, [this] {
        const int row = chosenRow(*Gridbackwave, [](const LessonRecord& l) { return l.backWaveCount; });
        if (row == 0)
            return;
        const LessonRecord& lesson = s_.lessons.at(s_.playback.web_FILEnow());
        IPlayer& player = s_.playback.player();
        // Row r maps to element r-1 of the back-up list; chosenRow has already checked r against
        // the lesson's count.
        player.setSource(lesson.backWave[static_cast<size_t>(row - 1)]);
        player.play();
        // The back-up clip starts at its beginning, and so do the lesson's pages.
        s_.playback.showPageReached(0);
    });
}

void BackUpFrame::gridbacktxt_DblClick()
{
    s_.reporter.guarded(1, {}, [this] {
        const int row = chosenRow(*gridbacktxt, [](const LessonRecord& l) { return l.backTextCount; });
        if (row == 0)
            return;
        const LessonRecord& lesson = s_.lessons.at(s_.playback.web_FILEnow());
        // textPage_ is a QPointer, so it is null both before first use and after the window has
        // been deleted; in either case a new window is made and loaded at the screen size.
        if (!textPage_) {
            textPage_ = new Frm_wave_web(s_.makeBrowser(), s_.programTitle, window()->windowIcon(), window());
            const QSize screen = s_.screenSize();
            textPage_->Form_Load(screen.width(), screen.height());
        }
        textPage_->show();
        // An open window is reused, and navigating replaces whatever page it was showing.
        textPage_->WeBIE().navigate(lesson.backText[static_cast<size_t>(row - 1)]);
    });
}

void BackUpFrame::Cmd_close_back_Click() { hide(); }
