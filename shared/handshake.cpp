#include "shared/handshake.h"

#include "platform/runtime/file_queries.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/text_file.h"

#include <exception>

namespace {

records::RecordReader openRecords(const QString& path)
{
    return records::RecordReader(textfile::readText(path));
}

// Not synced to the disk: these are a few bytes about the running programs, written as a
// program starts.
void writeRecordSilently(const QString& path, const records::RecordWriter& w)
{
    try {
        textfile::writeTextUnsynced(path, w.text());
    } catch (const std::exception&) {
        // Another program reads the old contents or the default; nothing to report.
    }
}

}  // namespace

qint16 check_ver(const QString& path)
{
    if (!files::fileExists(path))
        return 0;
    try {
        return openRecords(path).readInteger();
    } catch (const std::exception&) {
        return 0;
    }
}

QString check_run(const QString& path)
{
    if (!files::fileExists(path))
        return QStringLiteral("0");
    try {
        return openRecords(path).readString();
    } catch (const std::exception&) {
        return QStringLiteral("0");
    }
}

void set_ver(const QString& path, qint16 version)
{
    records::RecordWriter w;
    w.writeNumber(version);
    w.endRecord();
    writeRecordSilently(path, w);
}

void set_run(const QString& path, const QString& state)
{
    records::RecordWriter w;
    w.writeString(state);
    w.endRecord();
    writeRecordSilently(path, w);
}
