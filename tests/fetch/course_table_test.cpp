// The course download table: laid out once at load, and nothing changes it.
#include "fetch/frm_down_data.h"
#include "platform/widgets/twips.h"
#include "tests/fetch/fetch_rig.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

// Flattens every cell, row by row, so the whole table can be compared before and after the menu
// items.
QStringList gridText(const FlexGrid& grid)
{
    QStringList cells;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.textMatrix(r, c);
    }
    return cells;
}

TEST(CourseTable, TwoHundredRowsUnderSevenHeadings)
{
    FetchRig t;
    t.load();
    t.window->MENU_DOWN_DATA->trigger();
    Frm_down_data* table = t.window->courseTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->windowTitle(), QStringLiteral("学习资源下载(双击单元格展开)"));
    const FlexGrid& grid = *table->GRID_DATA;
    // A heading row above 200 course rows.
    ASSERT_EQ(grid.rows(), 201);
    ASSERT_EQ(grid.cols(), 7);
    const struct {
        const char* heading;
        int width;
    } columns[] = {{"序号", 400},    {"服务器", 800},   {"书名称", 1800}, {"册名称", 1800},
                   {"课名称", 1800}, {"下载状态", 800}, {"目标地址", 4000}};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(grid.textMatrix(0, c), QString::fromUtf8(columns[c].heading)) << c;
        // Widths are given in twips but kept in pixels, so the expected value goes through the
        // same round trip and the rounding matches.
        EXPECT_EQ(grid.colWidth(c), twips::fromPixels(twips::toPixels(columns[c].width))) << c;
    }
    // Only the first two rows name a server; the rows after them are left empty.
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("Tovik1"));
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("Tovik2"));
    EXPECT_TRUE(grid.textMatrix(3, 1).isEmpty());
    for (int r = 1; r <= 200; ++r) {
        EXPECT_EQ(grid.textMatrix(r, 0), QString::number(r));
        for (int c = 2; c < 7; ++c)
            EXPECT_TRUE(grid.textMatrix(r, c).isEmpty());
    }

    // Shown again, the same window with the same content; its download items do nothing.
    const QStringList before = gridText(grid);
    // Both download items and showing the table again must leave every cell as it was and open no
    // box.
    table->menu_down_onecourse->trigger();
    table->menu_down_onebook->trigger();
    t.window->MENU_DOWN_DATA->trigger();
    EXPECT_EQ(t.window->courseTable(), table);
    EXPECT_EQ(gridText(grid), before);
    EXPECT_TRUE(t.dialogs().calls().isEmpty());
}

}  // namespace
