#pragma once
// Numeric conversions with the range checks of 16-bit Integer and 32-bit Long values.

#include <QString>

namespace vb {

// Rounds half to even; error 6 when the result does not fit.
qint16 cInt(double value);
qint32 cLng(double value);

// A text that is a number (blanks around it allowed; "&H" hex and "&O" octal too);
// error 13 otherwise.
double cDbl(const QString& text);
inline qint16 cInt(const QString& text) { return cInt(cDbl(text)); }
inline qint32 cLng(const QString& text) { return cLng(cDbl(text)); }

// The number at the start of a text, blanks ignored; 0 when there is none. Never fails.
double val(const QString& text);

// A number as the record files and captions write it: no leading blank, no exponent
// for ordinary values, no trailing zeros.
QString numberText(double value);

}  // namespace vb
