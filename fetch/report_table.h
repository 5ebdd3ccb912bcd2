#pragma once
// The analysis report's rows: up to 1000, each a number, an address (a list entry, which
// may carry a "[" title) and a tip. The analyser fills rows from a row on; net lists are
// opened into it and saved from it; the learner inserts, pastes and clears rows by hand,
// which never touches the tips. Rows never move: a cleared row stays a gap.

#include "fetch/link_scan.h"

#include <QString>
#include <QStringList>
#include <QVector>

class ReportTable {
public:
    static constexpr int kRows = 1000;

    struct Row {
        QString number;   // the row number as text, or empty
        QString address;  // empty: the row is empty
    };

    ReportTable();

    // Rows are counted from 1; a row outside 1..kRows is error 9.
    const Row& row(int r) const;
    const QString& tip(int r) const;
    bool isEmpty(int r) const { return row(r).address.isEmpty(); }

    // The links fill the rows from `first` on, while the row number stays within kRows;
    // the rows after the last one filled lose their number and address (their tips stay).
    // Returns the last row filled.
    int fill(int first, const QVector<linkscan::Link>& links);

    struct Opened {
        bool full = false;         // kRows rows were filled
        bool unnamedEntry = false;  // an entry's display name could not be made (error 5)
    };
    // A net list's entries replace everything: rows from 1 on, the tip of each its display
    // name (its address when none can be made), every other row and tip empty.
    Opened open(const QStringList& entries);

    // The non-empty addresses in row order, as a net list holds them.
    QStringList entries() const;
    bool hasEntries() const;

    // Puts an address into the first empty row with its number; 0 when no row is empty.
    int insert(const QString& address);
    // Row r gets the address and its number.
    void paste(int r, const QString& address);
    // Row r loses its number and address.
    void clearRow(int r);
    // Every row loses its number and address; the tips stay.
    void clearAll();

    // What executing row r does (row 0 is the grid's header).
    struct Execution {
        enum What { NoRow, EmptyRow, Play, Browse } what;
        QString address;  // Play, Browse: the entry's address
    };
    Execution execution(int r) const;

private:
    void check(int r) const;

    QVector<Row> rows_;     // index 0 unused
    QStringList tips_;      // index 0 unused
};
