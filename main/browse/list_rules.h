#pragma once
// Rules of the list panel that need no window: which entries a play list keeps, where an
// entry stands among them, and the range that "部分选" makes of a selection.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The player can play the entry: the file type code of its address is 1 to 99.
bool isPlayableEntry(const QString& entry);

// Those of `rows` (0-based rows of `entries`) whose entries are playable, in the order
// given: the rows a play list is made of.
QList<int> playableRows(const QStringList& entries, const QList<int>& rows);

// The 1-based place of entries[row] among the playable entries, or 0 when that entry is
// not playable or there is no such row.
int placeAmongPlayable(const QStringList& entries, int row);

// The rows from the first selected entry to the next selected one, both included; none
// when fewer than two entries are selected.
struct RowRange {
    int first = 0;
    int last = 0;
};
std::optional<RowRange> rangeOfFirstTwoSelected(const QList<bool>& selected);
