/*
 * Describes the three kinds of search list and reads and writes their files. readFile checks that
 * the file exists and passes its decoded text to readText, which takes records through a
 * RecordReader up to kLimit. fileText writes entries back through a RecordWriter, one record a
 * line.
 */
#include "shared/search_list.h"

#include "platform/runtime/file_queries.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"

namespace searchlist {

Kind keywords()
{
    return {QStringLiteral("网站/关键字列表"), QStringLiteral("关键字列表1.txt"),
            QStringLiteral("关键字列表文件*.txt|*.txt"), 2};
}

Kind singers()
{
    return {QStringLiteral("歌手列表"), QStringLiteral("我喜欢的歌手.txt"), QStringLiteral("歌手列表文件*.txt|*.txt"), 1};
}

Kind songs()
{
    return {QStringLiteral("歌曲列表"), QStringLiteral("我喜欢的歌曲.txt"), QStringLiteral("歌曲列表文件*.txt|*.txt"), 1};
}

Entries readText(const QString& text, int minimumLength)
{
    Entries read;
    records::RecordReader reader(text);
    try {
        // kLimit is checked before each read, so reading stops at the thousandth kept entry even
        // when more records follow.
        while (!reader.atEnd() && read.entries.size() < kLimit) {
            const QString entry = reader.readString();
            // With the keyword minimum of 2, a one-character record is skipped; with the singer
            // and song minimum of 1, only empty records are.
            if (entry.size() >= minimumLength)
                read.entries << entry;
        }
    } catch (const vb::VbError& e) {
        // Blanks after the last record: the entries read so far stand.
        if (e.number() != vb::kInputPastEnd)
            throw;
    }
    read.full = read.entries.size() >= kLimit;
    return read;
}

Entries readFile(const QString& path, int minimumLength)
{
    if (!files::fileExists(path))
        vb::raise(vb::kFileNotFound);
    return readText(textfile::readText(path), minimumLength);
}

QString fileText(const QStringList& entries)
{
    records::RecordWriter writer;
    for (const QString& entry : entries) {
        writer.writeString(entry);
        // Each entry is closed as its own record, giving the one-record-a-line layout that
        // readText reads back.
        writer.endRecord();
    }
    return writer.text();
}

void writeFile(const QString& path, const QStringList& entries) { textfile::writeText(path, fileText(entries)); }

}  // namespace searchlist
