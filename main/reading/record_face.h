#pragma once
// The face the reading commands give the six transport buttons: previous and next record
// and the four breakpoint buttons.

struct MainContext;

// waveTOOL_mode 0; the pictures in button order, then the tooltips.
void showRecordFace(MainContext& m);
