#pragma once
// The flex grid: a table whose first row and first column are fixed (they hold the
// headings and stay in view while the rest scrolls), addressed by row and column from 0
// as the windows count them, with widths in twips. One cell is current at a time (it has
// the focus frame, and its own background stays visible), so the end row of the
// selection is the current row.

#include <QColor>
#include <QTableWidget>

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Counts include the fixed row and column. A new grid's current cell is row 1,
    // column 1, as the windows expect before the first click.
    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);

    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    int rowSel() const { return row_; }

    // Cells out of range are error 9.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    int colWidth(int col) const;  // twips
    void setColWidth(int col, int twips);
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color);

signals:
    void click();     // a mouse click on a cell, after it became current
    void dblClick();  // a double click on a cell

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check(int row, int col) const;
    QTableWidgetItem* cellItem(int row, int col, bool create);
    const QTableWidgetItem* cellItem(int row, int col) const;
    void syncCurrent();
    void paintCorner();

    int row_ = 0;
    int col_ = 0;
    // Row 0, column 0: the table's corner button, which paints this cell.
    QWidget* cornerButton_ = nullptr;
    QString corner_;
    QColor cornerColor_;
};
