#pragma once
// Windows code pages named by RTF documents (\ansicpg, \fcharset, \cpg). 936 is the
// suite's GBK; 1252 has a table of its own; the others go through the converters Qt
// was built with and fall back to 1252 when there is none.

#include <QByteArray>
#include <QString>

namespace codepage {

inline constexpr int kGbk = 936;
inline constexpr int kWestern = 1252;

// The code page of an RTF \fcharset value; `fallback` for 1 (the default charset) and
// for values without one.
int fromCharset(int charset, int fallback);

// Never fails: bytes a code page does not define become U+FFFD or their Latin-1 value.
QString decode(const QByteArray& bytes, int codePage);

}  // namespace codepage
