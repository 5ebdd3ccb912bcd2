#pragma once
// String rules of the language the programs were defined in.

#include <QString>

namespace vb {

// Trim(): leading and trailing spaces removed; tabs and line breaks stay.
inline QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

}  // namespace vb
