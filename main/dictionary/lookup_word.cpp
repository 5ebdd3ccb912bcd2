/*
 * Picks a lookup's text: a 1-to-30-character selection unchanged, else the run around the
 * character before the caret.
 */
#include "main/dictionary/lookup_word.h"

#include "main/reading/word_tests.h"

QString wordForLookup(const QString& text, int selStart, int selLength, const QString& selText)
{
    if (selLength >= 1 && selLength <= 30)
        return selText;
    if (selStart < 1 || selStart > text.size() || isAIDED_WORD(text[selStart - 1]))
        return {};
    qsizetype first = selStart - 1;
    // Both walks stop at an isAIDED_WORD character or at an end of the text.
    while (first > 0 && !isAIDED_WORD(text[first - 1]))
        --first;
    qsizetype end = selStart;
    while (end < text.size() && !isAIDED_WORD(text[end]))
        ++end;
    return text.mid(first, end - first);
}
