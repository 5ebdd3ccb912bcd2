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

// Every writer writes through a symbolic link to the file it leads to, and raises error 75
// at once, changing nothing, for a target that is not a plain file (a folder, a pipe, a
// device, a link that leads nowhere or around in a loop).

// Replaces the file whole through a temporary file, so a failed write keeps the old
// contents. Error 76 when the folder is missing, 75 when it cannot be written.
void writeBytes(const QString& path, const QByteArray& bytes);
// The text in the encoding of the file it replaces: a file that reads as UTF-8 stays
// UTF-8 (behind its byte order mark when it had one); any other file, and a new one, is
// written as encode() writes. A text that would read back otherwise in that encoding
// (UTF-8 without three- or four-byte sequences reads as GBK) is written as UTF-8 behind
// a byte order mark. A file that cannot be read whole is replaced as a new file is.
void writeText(const QString& path, const QString& text);
// The same without waiting for the disk to take the new file: for a few bytes rewritten as
// programs start, where the sync held a start up by up to a tenth of a second. A reader
// still never sees half a file.
void writeTextUnsynced(const QString& path, const QString& text);
// Appends, creating the file when needed. The text takes the encoding the file is read in,
// so that a UTF-8 file stays one; when the file would then read back as another text, it
// is written whole as writeText() writes. Error 75, changing nothing, for a file that
// cannot be read whole (no right to read it, a read error). An append that fails (a full
// disk) takes back exactly the bytes it wrote, and the file when it made it, so that what
// another program did to the file meanwhile stays.
void appendText(const QString& path, const QString& text);

}  // namespace textfile
