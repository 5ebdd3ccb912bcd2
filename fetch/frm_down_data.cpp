/*
 * Builds the course download window: a menu bar whose only working item closes the window, and a
 * central surface holding one FlexGrid sized from the course table's row count and column list.
 * Form_Load must run after construction. It lays the window out from the primary screen, then
 * writes the column widths, the headings into row 0 and every cell of rows 1 onward from the
 * course table. applyLayout can be called again later with another size.
 */
#include "fetch/frm_down_data.h"

#include "fetch/course_table.h"
#include "platform/widgets/flex_grid.h"
#include "platform/widgets/twips.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

Frm_down_data::Frm_down_data(QWidget* parent) : QMainWindow(parent)
{
    // Closing deletes the window; Frm_down holds it in a QPointer, which goes null when that
    // happens.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("学习资源下载(双击单元格展开)"));
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    menu_exit = file->addAction(QStringLiteral("退出"), this, &QWidget::close);
    QMenu* down = menuBar()->addMenu(QStringLiteral("下载(&D)"));
    menu_down_onecourse = down->addAction(QStringLiteral("下载一课"));
    menu_down_onebook = down->addAction(QStringLiteral("下载一册"));
    menu_help = menuBar()->addAction(QStringLiteral("帮助(&H)"));
    for (QAction* idle : {menu_down_onecourse, menu_down_onebook, menu_help})
        idle->setEnabled(false);

    auto* surface = new QWidget(this);
    setCentralWidget(surface);
    GRID_DATA = new FlexGrid(surface);
    const QVector<coursetable::Column>& columns = coursetable::columns();
    GRID_DATA->setRows(coursetable::kRows);
    GRID_DATA->setCols(static_cast<int>(columns.size()));
}

void Frm_down_data::Form_Load()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024 by 768 screen is assumed; the height handed on is 500 twips
    // less than the screen's.
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    applyLayout(twips::fromPixels(pixels.width()), twips::fromPixels(pixels.height()) - 500);

    const QVector<coursetable::Column>& columns = coursetable::columns();
    for (int c = 0; c < columns.size(); ++c) {
        GRID_DATA->setColWidth(c, columns[c].width);
        GRID_DATA->setTextMatrix(0, c, columns[c].heading);
    }
    for (int r = 1; r < coursetable::kRows; ++r) {
        for (int c = 0; c < columns.size(); ++c)
            GRID_DATA->setTextMatrix(r, c, coursetable::cell(r, c));
    }
}

void Frm_down_data::applyLayout(int formWidth, int formHeight)
{
    // The frame's width and height are the difference between the outer and the client geometry;
    // taking them off makes the outer size match the twips given.
    const QSize frameSize = frameGeometry().size() - geometry().size();
    move(0, 0);
    resize(twips::toPixels(formWidth) - frameSize.width(), twips::toPixels(formHeight) - frameSize.height());
    // The grid sits 120 twips in from the top left, and its size is clamped at 0: a 12000 by 9000
    // twip form gives an 11600 by 7600 grid, while a form narrower than 400 or lower than 1400
    // twips gives an empty grid instead of a negative size.
    twips::place(*GRID_DATA, 120, 120, std::max(0, formWidth - 400), std::max(0, formHeight - 1400));
}
