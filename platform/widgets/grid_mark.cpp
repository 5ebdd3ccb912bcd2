/*
 * Moves a grid's row mark: the old marked cell gets the unmarked colour, resolved through the
 * grid's palette, the current row's cell gets the marked colour, and `marked` becomes that row.
 */
#include "platform/widgets/grid_mark.h"

#include "platform/widgets/flex_grid.h"
#include "platform/widgets/vb_color.h"

namespace {

constexpr quint32 kUnmarkedColour = 0x8000000E;
constexpr quint32 kMarkedColour = 0xFFFF;  // yellow

}  // namespace

bool markClickedRow(FlexGrid& grid, int column, int& marked)
{
    const int row = grid.row();
    if (row <= 0 || grid.col() != column)
        return false;
    if (marked > 0)
        grid.setCellBackColor(marked, column, vbcolor::toQColor(kUnmarkedColour, grid.palette()));
    grid.setCellBackColor(row, column, vbcolor::toQColor(kMarkedColour));
    marked = row;
    return true;
}
