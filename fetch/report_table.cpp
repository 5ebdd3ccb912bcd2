/*
 * Keeps the report's rows and tips in two vectors of kRows + 1, with index 0 unused so that row
 * numbers index them directly. fill writes analyser links, open replaces everything from a net
 * list, and insert, paste and clear work on single rows. Only fill and open write tips. execution
 * decides from the file type of a row's address whether executing it plays or browses.
 */
#include "fetch/report_table.h"

#include "platform/runtime/vb_error.h"
#include "shared/file_names.h"
#include "shared/list_entry.h"

ReportTable::ReportTable() : rows_(kRows + 1)
{
    for (int r = 0; r <= kRows; ++r)
        tips_.append(QString());
}

void ReportTable::check(int r) const
{
    if (r < 1 || r > kRows)
        vb::raise(vb::kSubscriptOutOfRange);
}

const ReportTable::Row& ReportTable::row(int r) const
{
    check(r);
    return rows_[r];
}

const QString& ReportTable::tip(int r) const
{
    check(r);
    return tips_[r];
}

int ReportTable::fill(int first, const QVector<linkscan::Link>& links)
{
    int r = first;
    for (const linkscan::Link& link : links) {
        if (r > kRows)
            break;
        // Rows before `first` keep their contents.
        rows_[r] = {QString::number(r), link.address};
        tips_[r] = link.tip;
        ++r;
    }
    // With no links, last is first - 1 and e never starts below 1, so fill(1, {}) empties every
    // row and returns 0.
    const int last = r - 1;
    for (int e = std::max(last + 1, 1); e <= kRows; ++e)
        rows_[e] = {};
    return last;
}

ReportTable::Opened ReportTable::open(const QStringList& entries)
{
    Opened opened;
    for (int r = 1; r <= kRows; ++r) {
        rows_[r] = {};
        tips_[r].clear();
    }
    int r = 0;
    for (const QString& entry : entries) {
        if (r == kRows)
            break;
        ++r;
        rows_[r] = {QString::number(r), entry};
        try {
            // When no display name can be made, the entry's address becomes its tip and the open
            // is flagged; the row itself is still kept.
            tips_[r] = NET_GETSONGtipsNAME(entry);
        } catch (const vb::VbError&) {
            tips_[r] = net_getsongADDRESS(entry);
            opened.unnamedEntry = true;
        }
    }
    // full is also true when the list held exactly kRows entries, not only when some were dropped.
    opened.full = r == kRows;
    return opened;
}

QStringList ReportTable::entries() const
{
    QStringList list;
    for (int r = 1; r <= kRows; ++r) {
        if (!rows_[r].address.isEmpty())
            list << rows_[r].address;
    }
    return list;
}

bool ReportTable::hasEntries() const
{
    for (int r = 1; r <= kRows; ++r) {
        if (!rows_[r].address.isEmpty())
            return true;
    }
    return false;
}

int ReportTable::insert(const QString& address)
{
    for (int r = 1; r <= kRows; ++r) {
        if (rows_[r].address.isEmpty()) {
            rows_[r] = {QString::number(r), address};
            return r;
        }
    }
    // Rows are counted from 1, so 0 can only mean that every row is taken.
    return 0;
}

void ReportTable::paste(int r, const QString& address)
{
    check(r);
    rows_[r] = {QString::number(r), address};
}

void ReportTable::clearRow(int r)
{
    check(r);
    rows_[r] = {};
}

void ReportTable::clearAll()
{
    for (int r = 1; r <= kRows; ++r)
        rows_[r] = {};
}

ReportTable::Execution ReportTable::execution(int r) const
{
    // Row 0 is tested before isEmpty because row(0) would raise error 9.
    if (r == 0)
        return {Execution::NoRow, {}};
    if (isEmpty(r))
        return {Execution::EmptyRow, {}};
    const QString address = net_getsongADDRESS(row(r).address);
    // Codes 1-99 play; every other code browses.
    const int code = net_getFILEtype(address, FileTypeTable::WithMpga);
    return {code >= 1 && code <= 99 ? Execution::Play : Execution::Browse, address};
}
