/*
 * Builds the flex grid on QTableWidget, with the table's headers as the fixed row and column. Grid
 * row 0 is the horizontal header, column 0 the vertical header, and grid cell (r, c) is table cell
 * (r-1, c-1). The corner belongs to neither header: its text and colour live in fields and an
 * event filter on the corner button draws it. row_ and col_ follow the table's current cell, and
 * items are made only when a cell is written.
 */
#include "platform/widgets/flex_grid.h"

#include "platform/runtime/vb_error.h"
#include "platform/widgets/twips.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(false);
    verticalHeader()->setDefaultSectionSize(twips::toPixels(240));
    // The button where the fixed row and column meet paints nothing of its own.
    cornerButton_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (cornerButton_)
        cornerButton_->installEventFilter(this);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
        // The table reports -1 when it has no current cell; the grid then keeps its last position.
        if (r >= 0 && c >= 0) {
            row_ = r + 1;
            col_ = c + 1;
        }
    });
}

FlexGrid::~FlexGrid()
{
    // The button outlives this part of the grid while the table below closes it.
    if (cornerButton_)
        cornerButton_->removeEventFilter(this);
}

int FlexGrid::rows() const { return rowCount() + 1; }

int FlexGrid::cols() const { return columnCount() + 1; }

void FlexGrid::setRows(int rows)
{
    if (rows < 1)
        vb::raise(vb::kInvalidProperty);
    // The fixed row is the header, so the table has one row fewer. Each row gets an empty header
    // item, so the fixed column shows blank text rather than the table's row numbers.
    setRowCount(rows - 1);
    for (int r = 0; r < rowCount(); ++r) {
        if (!verticalHeaderItem(r))
            setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    }
    syncCurrent();
}

void FlexGrid::setCols(int cols)
{
    if (cols < 1)
        vb::raise(vb::kInvalidProperty);
    setColumnCount(cols - 1);
    for (int c = 0; c < columnCount(); ++c) {
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    }
    syncCurrent();
}

// Keeps the current cell inside the grid, starting at row 1, column 1.
void FlexGrid::syncCurrent()
{
    if (rowCount() == 0 || columnCount() == 0)
        return;
    // Out-of-range positions are pulled in: with 5 table rows, row_ = 0 becomes 1 and row_ = 9
    // becomes 5.
    const int r = std::clamp(row_ < 1 ? 1 : row_, 1, rowCount());
    const int c = std::clamp(col_ < 1 ? 1 : col_, 1, columnCount());
    setCurrentCell(r - 1, c - 1);
}

void FlexGrid::setRow(int row)
{
    check(row, 0);
    row_ = row;
    // Row 0 is fixed and cannot be current in the table, so only row_ changes then.
    if (row >= 1 && col_ >= 1)
        setCurrentCell(row - 1, col_ - 1);
}

void FlexGrid::setCol(int col)
{
    check(0, col);
    col_ = col;
    if (row_ >= 1 && col >= 1)
        setCurrentCell(row_ - 1, col - 1);
}

void FlexGrid::check(int row, int col) const
{
    // Valid indices run from 0 to rows() - 1 with the fixed row and column included, so check(row,
    // 0) tests only the row.
    if (row < 0 || row >= rows() || col < 0 || col >= cols())
        vb::raise(vb::kSubscriptOutOfRange);
}

const QTableWidgetItem* FlexGrid::cellItem(int row, int col) const
{
    check(row, col);
    if (row == 0 && col == 0)
        return nullptr;
    if (row == 0)
        return horizontalHeaderItem(col - 1);
    if (col == 0)
        return verticalHeaderItem(row - 1);
    return item(row - 1, col - 1);
}

QTableWidgetItem* FlexGrid::cellItem(int row, int col, bool create)
{
    // The const lookup does the range check. An item is made only when create is set, so reading a
    // cell never adds one.
    auto* existing = const_cast<QTableWidgetItem*>(static_cast<const FlexGrid*>(this)->cellItem(row, col));
    if (existing || !create)
        return existing;
    auto* made = new QTableWidgetItem();
    if (row == 0)
        setHorizontalHeaderItem(col - 1, made);
    else if (col == 0)
        setVerticalHeaderItem(row - 1, made);
    else
        setItem(row - 1, col - 1, made);
    return made;
}

QString FlexGrid::textMatrix(int row, int col) const
{
    if (row == 0 && col == 0) {
        check(row, col);
        return corner_;
    }
    const QTableWidgetItem* it = cellItem(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    if (row == 0 && col == 0) {
        check(row, col);
        corner_ = text;
        if (cornerButton_)
            cornerButton_->update();
        return;
    }
    cellItem(row, col, true)->setText(text);
}

int FlexGrid::colWidth(int col) const
{
    check(0, col);
    // Column 0's width is the vertical header's width.
    return twips::fromPixels(col == 0 ? verticalHeader()->width() : columnWidth(col - 1));
}

void FlexGrid::setColWidth(int col, int twipsWidth)
{
    check(0, col);
    const int px = std::max(0, twips::toPixels(twipsWidth));
    if (col == 0)
        verticalHeader()->setFixedWidth(px);
    else
        setColumnWidth(col - 1, px);
}

QColor FlexGrid::cellBackColor(int row, int col) const
{
    if (row == 0 && col == 0) {
        check(row, col);
        return cornerColor_.isValid() ? cornerColor_ : palette().color(QPalette::Button);
    }
    const QTableWidgetItem* it = cellItem(row, col);
    // A cell with no background of its own reports the palette colour: Button for fixed cells,
    // Base for the others.
    if (it && it->background().style() != Qt::NoBrush)
        return it->background().color();
    return palette().color((row == 0 || col == 0) ? QPalette::Button : QPalette::Base);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& color)
{
    if (row == 0 && col == 0) {
        check(row, col);
        cornerColor_ = color;
        if (cornerButton_)
            cornerButton_->update();
        return;
    }
    cellItem(row, col, true)->setBackground(color);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    // The base class runs first, so the cell is already current when click is emitted; a release
    // over empty space emits nothing.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit dblClick();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cornerButton_ && event->type() == QEvent::Paint) {
        paintCorner();
        // Returning true suppresses the button's own painting.
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

// The corner cell as a heading: the header's look, with its text and colour.
void FlexGrid::paintCorner()
{
    QStyleOptionHeader option;
    option.initFrom(cornerButton_);
    option.rect = cornerButton_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = corner_;
    option.textAlignment = horizontalHeader()->defaultAlignment();
    if (cornerColor_.isValid())
        option.palette.setColor(QPalette::Button, cornerColor_);
    QPainter painter(cornerButton_);
    style()->drawControl(QStyle::CE_Header, &option, &painter, cornerButton_);
}
