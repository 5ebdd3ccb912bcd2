/*
 * Highlights the list panel row that the playing entry came from, but only while that row still
 * shows the entry's text.
 */
#include "main/program/playing_row.h"

#include "main/program/context.h"

#include <QListWidget>
#include <algorithm>

void selectPlayingRow(MainContext& m)
{
    const Globals& g = m.g;
    // song_NOW is clamped to 1..500 before it indexes song_ROW and song_LIST, so 0 reads entry 1.
    const int now = std::clamp<int>(g.song_NOW, 1, 500);
    const int row = g.song_ROW[now] - 1;
    QListWidget* panel = m.ui.List_file;
    if (row < 0 || row >= panel->count() || panel->item(row)->text() != g.song_LIST[now])
        return;
    panel->clearSelection();
    panel->item(row)->setSelected(true);
}
