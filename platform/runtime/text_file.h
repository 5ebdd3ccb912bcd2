#pragma once
// Whole-file reads and writes of the learner's text files, decoded and encoded as
// text_encoding.h says.

#include <QByteArray>
#include <QString>

namespace textfile {

// The file's bytes; error 53 when it does not exist, 75 when it cannot be read.
QByteArray readBytes(const QString& path);
// The text of the file.
QString readText(const QString& path);

// Replaces the file whole through a temporary file, so a failed write keeps the old
// contents. Error 76 when the folder is missing, 75 when it cannot be written.
void writeBytes(const QString& path, const QByteArray& bytes);
// The text in the encoding of the file it replaces: a file that reads as UTF-8 stays
// UTF-8 (behind its byte order mark when it had one); any other file, and a new one, is
// written as encode() writes.
void writeText(const QString& path, const QString& text);
// The same without waiting for the disk to take the new file: for a few bytes rewritten as
// programs start, where the sync held a start up by up to a tenth of a second. A reader
// still never sees half a file.
void writeTextUnsynced(const QString& path, const QString& text);
// Appends, creating the file when needed. The text takes the encoding the file is read in,
// so that a UTF-8 file stays one.
void appendText(const QString& path, const QString& text);

}  // namespace textfile
