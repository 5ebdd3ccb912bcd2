#pragma once
// The names that link extraction gives the links it finds: the Chinese text around them.

#include <QString>

// The characters of the text that the system code page writes in two bytes (Chinese
// above all) and the spaces, in order, without leading and trailing spaces; every other
// character is dropped.
QString net_cut_english(const QString& text);
