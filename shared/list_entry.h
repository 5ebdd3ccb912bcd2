#pragma once
// The two parts of a list entry: an address, optionally followed by "[" and a title.

#include <QString>

// The text before the first "["; the whole entry when there is none. Error 6 for an
// entry longer than 32,767 characters (the limit of the position counter).
QString net_getsongADDRESS(const QString& entry);

// The address of an entry for a download: the text before the first "[", the whole entry
// when there is none. Never fails.
QString cult_chinese2(const QString& entry);

// The display name: the text from the first "[" on; when that is shorter than three
// characters (or there is no "["), the base name of the address instead, whose
// error 5 reaches the caller.
QString NET_GETSONGtipsNAME(const QString& entry);

// The search text of a display name: with more than two characters, one "[" at its start
// and one "]" at its end are removed (each only when there), and what is then exactly "[]"
// becomes empty; a name of at most two characters comes back unchanged.
QString net_getsongSEARCHtxt(const QString& name);
