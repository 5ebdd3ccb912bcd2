#pragma once
// The word that a lookup from the main window's text box takes.

#include <QString>

// The selected text as it is when 1 to 30 characters are selected; otherwise the run of
// ASCII letters around the character before the caret (before the selection's start), or
// "" when that character is no letter or the caret is at the very start. Positions count
// in `text` as the box reports them.
QString wordForLookup(const QString& text, int selStart, int selLength, const QString& selText);
