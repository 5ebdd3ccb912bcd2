#pragma once
// Whole-file reads and writes in the system code page.

#include <QByteArray>
#include <QString>

namespace textfile {

// The file's bytes; error 53 when it does not exist, 75 when it cannot be read.
QByteArray readBytes(const QString& path);
// The file decoded as text files are (GBK, or UTF-8 after a byte order mark).
QString readText(const QString& path);

// Replaces the file whole through a temporary file, so a failed write keeps the old
// contents. Error 76 when the folder is missing, 75 when it cannot be written.
void writeBytes(const QString& path, const QByteArray& bytes);
void writeText(const QString& path, const QString& text);  // GBK
// Appends, creating the file when needed.
void appendText(const QString& path, const QString& text);  // GBK

}  // namespace textfile
