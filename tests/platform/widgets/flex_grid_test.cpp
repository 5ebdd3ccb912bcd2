/*
 * Checks FlexGrid the way the windows use it. The Grid fixture builds an 11-row, 3-column grid
 * with headings in row 0 and row numbers in column 0. Each test reads cells, column widths, the
 * current cell or cell colours back through the grid's own accessors. Grid rows and columns count
 * the fixed row and column, but the view's model does not, so clicks aim at model index (row - 1,
 * col - 1).
 */
#include "platform/widgets/flex_grid.h"

#include "platform/runtime/vb_error.h"
#include "platform/widgets/vb_color.h"
#include "tests/support/grid_corner.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A grid as the windows set one up: headings in row 0, numbers in column 0.
struct Grid {
    Grid()
    {
        grid.resize(600, 400);
        grid.setRows(11);
        grid.setCols(3);
        // Widths are in twips, and reading them back rounds them through whole pixels, so only 300
        // and 600 return exactly as written.
        grid.setColWidth(0, 300);
        grid.setColWidth(1, 600);
        grid.setColWidth(2, 4000);
        grid.setTextMatrix(0, 1, QStringLiteral("序号"));
        grid.setTextMatrix(0, 2, QStringLiteral("资源文件地址"));
        for (int r = 1; r < 11; ++r)
            grid.setTextMatrix(r, 0, QString::number(r));
        grid.show();
    }

    // Converts grid coordinates to model coordinates by subtracting one from each, because the
    // model has no fixed row or column; cell (4, 2) is model index (3, 1). The click lands on the
    // centre of that cell's rectangle in the viewport.
    void clickCell(int row, int col, bool twice = false)
    {
        const QPoint at = grid.visualRect(grid.model()->index(row - 1, col - 1)).center();
        if (twice)
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    }

    FlexGrid grid;
};

TEST(FlexGrid, CellsIncludingTheFixedRowAndColumn)
{
    Grid g;
    EXPECT_EQ(g.grid.rows(), 11);
    EXPECT_EQ(g.grid.cols(), 3);
    EXPECT_EQ(g.grid.textMatrix(0, 2), QStringLiteral("资源文件地址"));
    EXPECT_EQ(g.grid.textMatrix(7, 0), QStringLiteral("7"));
    EXPECT_EQ(g.grid.textMatrix(3, 2), QString());
    g.grid.setTextMatrix(3, 2, QStringLiteral("http://a/b.mp3[歌]"));
    EXPECT_EQ(g.grid.textMatrix(3, 2), QStringLiteral("http://a/b.mp3[歌]"));
    g.grid.setTextMatrix(0, 0, QStringLiteral("corner"));
    EXPECT_EQ(g.grid.textMatrix(0, 0), QStringLiteral("corner"));

    // Row 11 is one past the last row of 11, column 3 is one past the last of 3, and a negative
    // row is out of range too; each must raise the runtime's error, not return an empty string.
    for (const auto& [r, c] : {std::pair{11, 1}, std::pair{1, 3}, std::pair{-1, 0}})
        EXPECT_THROW(g.grid.textMatrix(r, c), vb::VbError) << r << "," << c;
    // The current row follows the same bounds as textMatrix, so row 11 is refused.
    EXPECT_THROW(g.grid.setRow(11), vb::VbError);
}

TEST(FlexGrid, TheCornerCellShowsItsText)
{
    Grid g;
    g.grid.setColWidth(0, 900);  // room beside the text
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g.grid));
    // The width of 900 set above leaves blank face at the right of the corner, which the colour
    // check below samples; with no text, no ink is drawn at all.
    EXPECT_EQ(inkPixels(gridCorner(g.grid)), 0);

    g.grid.setTextMatrix(0, 0, QStringLiteral("序号"));
    const QImage corner = gridCorner(g.grid);
    EXPECT_GT(inkPixels(corner), 20);
    // Painted as the other headings are: the same face around the text.
    QHeaderView& header = *g.grid.horizontalHeader();
    const QImage heading = header.grab().toImage();
    // Samples 10 pixels inside the right end of heading section 1, where no text is, so the two
    // pixels compared are both plain heading face.
    const int blankOfHeading = header.sectionViewportPosition(1) + header.sectionSize(1) - 10;
    for (const int y : {2, corner.height() / 2})
        EXPECT_EQ(corner.pixelColor(corner.width() - 10, y), heading.pixelColor(blankOfHeading, y)) << y;

    g.grid.setTextMatrix(0, 0, QString());
    EXPECT_EQ(inkPixels(gridCorner(g.grid)), 0);
}

TEST(FlexGrid, ColumnWidthsInTwips)
{
    Grid g;
    EXPECT_EQ(g.grid.colWidth(0), 300);
    EXPECT_EQ(g.grid.colWidth(1), 600);
    EXPECT_EQ(g.grid.colWidth(2), 4005);  // to the pixel: 4000 twips are 266.7 pixels, read back as 267
}

TEST(FlexGrid, CurrentCellStartsAtRowOneAndFollowsClicks)
{
    Grid g;
    // A new grid starts on the first cell below and right of the fixed row and column, not on (0,
    // 0).
    EXPECT_EQ(g.grid.row(), 1);
    EXPECT_EQ(g.grid.col(), 1);
    QSignalSpy click(&g.grid, &FlexGrid::click);
    QSignalSpy dblClick(&g.grid, &FlexGrid::dblClick);

    g.clickCell(4, 2);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(g.grid.row(), 4);
    EXPECT_EQ(g.grid.col(), 2);
    // A single click selects only the clicked row, so the selection's end row equals the current
    // row.
    EXPECT_EQ(g.grid.rowSel(), 4);

    g.clickCell(6, 1, true);
    EXPECT_EQ(dblClick.count(), 1);
    EXPECT_EQ(g.grid.row(), 6);
    EXPECT_EQ(g.grid.col(), 1);

    g.grid.setRow(2);
    g.grid.setCol(2);
    EXPECT_EQ(g.grid.row(), 2);
    EXPECT_EQ(g.grid.col(), 2);
    EXPECT_EQ(g.grid.currentRow(), 1);  // the table below counts without the fixed row
}

TEST(FlexGrid, MarkingTheClickedRowWithCellColours)
{
    Grid g;
    const QColor normal = g.grid.cellBackColor(3, 2);
    EXPECT_EQ(normal, g.grid.palette().color(QPalette::Base));
    // The colour value is read with red in the low byte, green in the next and blue in the next,
    // so 0xFFFF has red 255, green 255 and blue 0, which is yellow.
    g.grid.setCellBackColor(3, 2, vbcolor::toQColor(0xFFFF));
    EXPECT_EQ(g.grid.cellBackColor(3, 2), QColor(255, 255, 0));
    // The system colour &H8000000E is the palette's highlighted-text colour.
    g.grid.setCellBackColor(3, 2, vbcolor::toQColor(0x8000000Eu, g.grid.palette()));
    EXPECT_EQ(g.grid.cellBackColor(3, 2), g.grid.palette().color(QPalette::HighlightedText));
}

}  // namespace
