/*
 * Reads and writes net lists. readFile checks that the file exists and passes its decoded text to
 * readText, which takes quoted records through a RecordReader up to a limit. writeFile and
 * appendEntry build each line with record, which quotes the address and the title under separate
 * rules.
 */
#include "shared/net_list.h"

#include "platform/runtime/file_queries.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"

namespace netlist {

namespace {

constexpr qsizetype kShortestEntry = 5;

}  // namespace

Entries readText(const QString& text, int limit)
{
    Entries read;
    records::RecordReader reader(text);
    try {
        // The limit is checked before each read, so with limit 0 nothing is read and full comes
        // back true.
        while (!reader.atEnd() && read.entries.size() < limit) {
            const QString entry = reader.readString();
            if (entry.size() < kShortestEntry)
                continue;
            read.entries << entry;
        }
    } catch (const vb::VbError& e) {
        // Blanks after the last record: the entries read so far stand.
        if (e.number() != vb::kInputPastEnd)
            throw;
    }
    // full comes only from the count, so a file holding exactly `limit` entries also reads as
    // full, even when no record is left after them.
    read.full = read.entries.size() >= limit;
    return read;
}

Entries readFile(const QString& path, int limit)
{
    if (!files::fileExists(path))
        vb::raise(vb::kFileNotFound);
    return readText(textfile::readText(path), limit);
}

QString record(const QString& entry)
{
    const qsizetype bracket = entry.indexOf(u'[');
    const QString address = bracket < 0 ? entry : entry.left(bracket);
    // The title keeps its "[" so that the written record reads back as the same entry; "a[b" gives
    // address "a" and title "[b".
    const QString title = bracket < 0 ? QString() : entry.mid(bracket);
    return u'"' + records::quotable(address, records::QuoteRule::Address) +
           records::quotable(title, records::QuoteRule::Text) + u'"';
}

QString fileText(const QStringList& entries)
{
    QString text;
    for (const QString& entry : entries)
        text += record(entry) + QStringLiteral("\r\n");
    return text;
}

void writeFile(const QString& path, const QStringList& entries) { textfile::writeText(path, fileText(entries)); }

void appendEntry(const QString& path, const QString& entry) { textfile::appendText(path, record(entry) + QStringLiteral("\r\n")); }

}  // namespace netlist
