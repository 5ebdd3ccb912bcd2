#pragma once
// File-name helpers: the file type code of a name, its extension, its base name, and
// the same-name file beside it.

#include <QString>

// Which table of file type codes: the resource browser adds "mpga" as playable (7).
enum class FileTypeTable { Standard, WithMpga };

// The lower-case text after the last "." of the whole name; the whole name in lower
// case when there is no "."; "" when the name ends with "." or is longer than 32,767
// characters. Never fails.
QString net_getFILEext(const QString& name);

// The file type code: 1-99 playable, 101-199 other media, 201-299 pages and text,
// 0 anything else.
int net_getFILEtype(const QString& name, FileTypeTable table = FileTypeTable::Standard);

// The page kind of a file extension, ignoring case: "txt" 0, "htm" 1, "html" 2, "bmp" 3,
// "jpg" 4, any other -1.
int net_getTXTtype(const QString& extension);

// The lower-case base name: between the last "\" or "/" and the last ".". "" for an
// empty text. Error 5 when there is no "." after the last separator.
QString net_getFILEname_MAINmain(const QString& path);

// The file name of a path or address: the text after the last "\" or "/" (the whole text
// when there is neither), in lower case.
QString net_getFILEname_short(const QString& path);

// The path without the extension of its file name: cut at the first "." after the
// last separator, case kept, so "Unit1.part2.mp3" pairs with "Unit1.txt" and a folder
// with a dot in its name does not cut the path. Error 5 when the file name holds no ".".
QString net_getFILEname_head(const QString& path);

// The existing file named like `path` with `extension` (".txt", ".rtf") in its place,
// found ignoring the case of the file name, as the lessons expect: an exact
// match wins, else the first in name order. Empty when there is none. Error 5 as
// net_getFILEname_head.
QString findSameNameFile(const QString& path, const QString& extension);
