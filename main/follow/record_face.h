#pragma once
// The start face of the six transport buttons, which the reading commands give them too:
// previous and next record and the four breakpoint buttons.

struct MainContext;

// waveTOOL_mode 0; the pictures in button order, then the tooltips.
void showRecordFace(MainContext& m);
