#include "shared/handshake.h"

#include "platform/runtime/file_queries.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/text_encoding.h"
#include "platform/runtime/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <exception>

namespace {

records::RecordReader openRecords(const QString& path)
{
    return records::RecordReader(textfile::readText(path));
}

// Replaced whole through a temporary file, so a reader never sees half a file, but not
// synced to the disk: these are a few bytes about the running programs, written as a
// program starts, and waiting for a busy disk held a start up by up to a tenth of a
// second. When writing fails another program reads the old contents or the default.
void writeRecordSilently(const QString& path, const records::RecordWriter& w)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable())
        return;  // a read-only file stays as it is
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    const QByteArray bytes = textfile::encode(w.text());
    if (!file.open())
        return;
    file.setPermissions(info.exists() ? info.permissions()
                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        QFile::remove(file.fileName());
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
