#pragma once
// Grids mark the row last clicked: its cell in the marked column turns yellow and the
// row marked before gets the system colour back.

class FlexGrid;

// Acts when the grid's current row is above 0 and its current column is `column`; returns
// whether it did. `marked` is the grid's marked row (0: none). Cells out of range raise.
bool markClickedRow(FlexGrid& grid, int column, int& marked);
