#pragma once
// The list panel's highlight of the play-list entry playing: the row that entry came
// from, which the panel's non-audio rows make differ from its place in the play list.

struct MainContext;

// Selects the panel row the entry song_NOW came from, alone, while the panel still shows
// that entry there; otherwise the panel is left as it is.
void selectPlayingRow(MainContext& m);
