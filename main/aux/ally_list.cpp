/*
 * Reads and writes the ally list as a flat sequence of string records taken in pairs, name first
 * and then path.
 */
#include "main/aux/ally_list.h"

#include "platform/runtime/file_queries.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"

QString allyLine(const Ally& ally) { return QLatin1Char('[') + ally.name + QStringLiteral("]=") + ally.path; }

AllyListRead readAllyList(const QString& path)
{
    AllyListRead read;
    try {
        // An error at any step ends the loop, and the pairs read so far are returned with complete
        // left false; pairs with an empty half are dropped but still consumed.
        records::RecordReader reader(textfile::readText(path));
        while (!reader.atEnd()) {
            Ally ally;
            ally.name = reader.readString();
            ally.path = reader.readString();
            if (!ally.name.isEmpty() && !ally.path.isEmpty())
                read.allies << ally;
        }
        read.complete = true;
    } catch (const vb::VbError&) {
        // What was read before stays.
    }
    return read;
}

void writeAllyList(const QString& path, const QList<Ally>& allies)
{
    // The existence check comes before any writing, so a missing file is reported as error 53 and
    // never created.
    if (!files::fileExists(path))
        vb::raise(vb::kFileNotFound);
    records::RecordWriter writer;
    for (const Ally& ally : allies) {
        // Each string ends its own record, giving two records per ally to match the two readString
        // calls per pair in readAllyList.
        writer.writeString(ally.name);
        writer.endRecord();
        writer.writeString(ally.path);
        writer.endRecord();
    }
    textfile::writeText(path, writer.text());
}
