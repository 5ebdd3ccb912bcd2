#pragma once
// Colour values as the programs write them: &HBBGGRR (red in the low byte), or
// &H80000000 + n for the system colour n, which becomes the matching palette colour.

#include <QColor>
#include <QPalette>

namespace vbcolor {

QColor toQColor(quint32 value, const QPalette& palette);
QColor toQColor(quint32 value);  // with the application's palette

}  // namespace vbcolor
