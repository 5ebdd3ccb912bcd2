#pragma once
// The three conversions of the Accessories menu: ASCII punctuation and digits turned into
// their Chinese forms, one character for one, so positions in the text never move.

#include <QChar>
#include <QString>

enum class Conversion {
    Digits,    // "0".."9" -> "零" .. "九"
    Commas,    // "," -> "，"
    Brackets,  // "(" ")" -> "（" "）", "[" "]" and "<" ">" -> "＜" "＞", "/" "\" -> "／" "＼"
};

// The character's replacement under the conversion; the character itself when the
// conversion leaves it alone.
QChar convertedChar(Conversion conversion, QChar c);

// The text with every character converted.
QString convertedText(Conversion conversion, const QString& text);
