/*
 * Window-free rules over the list's texts and selection flags, used to build play lists.
 * Playability rests only on the file type code of an entry's address.
 */
#include "main/browse/list_rules.h"

#include "shared/file_names.h"
#include "shared/list_entry.h"

bool isPlayableEntry(const QString& entry)
{
    const int type = net_getFILEtype(net_getsongADDRESS(entry));
    return type >= 1 && type <= 99;
}

QList<int> playableRows(const QStringList& entries, const QList<int>& rows)
{
    QList<int> kept;
    for (const int row : rows) {
        // Rows outside the entries are dropped without an error.
        if (row >= 0 && row < entries.size() && isPlayableEntry(entries.at(row)))
            kept << row;
    }
    return kept;
}

int placeAmongPlayable(const QStringList& entries, int row)
{
    if (row < 0 || row >= entries.size() || !isPlayableEntry(entries.at(row)))
        return 0;
    int place = 1;
    // Example: with rows 0 to 3 and only row 1 unplayable, row 3 is at place 3.
    for (int i = 0; i < row; ++i) {
        if (isPlayableEntry(entries.at(i)))
            ++place;
    }
    return place;
}

std::optional<RowRange> rangeOfFirstTwoSelected(const QList<bool>& selected)
{
    const qsizetype first = selected.indexOf(true);
    if (first < 0)
        return std::nullopt;
    const qsizetype second = selected.indexOf(true, first + 1);
    // Example: flags false, true, false, true, true give rows 1 to 3.
    if (second < 0)
        return std::nullopt;
    return RowRange{static_cast<int>(first), static_cast<int>(second)};
}
