#pragma once
// What the programs ask of the file system before they open something.

#include <QString>

namespace files {

// A regular file that a directory listing would show (a name starting with "." is
// hidden and counts as missing).
bool fileExists(const QString& path);
bool folderExists(const QString& path);

// The file in `folder` named `name`, found as a case-blind file system
// would: an exact match wins, otherwise the first name in name order that equals it
// ignoring case. Empty when there is none.
QString findIgnoringCase(const QString& folder, const QString& name);

// "\" separators of stored paths become "/".
QString toLocalSeparators(QString path);

}  // namespace files
