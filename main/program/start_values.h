#pragma once
// The start values the window's load gives the program-wide values and the window's
// shared fields (the paragraph repeat, the watchdog limit, the display sizes, the
// dictionary window's reading plan).

struct Globals;
struct MainFields;

void setStartValues(Globals& g, MainFields& f);
