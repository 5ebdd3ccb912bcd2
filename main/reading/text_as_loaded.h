#pragma once
// The text a plain text becomes once the text box holds it, worked out without touching
// the box: an opener cuts and parses this first and loads the box only when that
// succeeded, so a failed opening leaves the box as it was.

#include <QString>

// Every line break as CR LF, exactly as RichTextBox::text() gives it back after
// RichTextBox::setText(plainText).
QString textAsLoaded(const QString& plainText);
