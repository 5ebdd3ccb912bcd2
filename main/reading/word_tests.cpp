/*
 * Tests whether trimmed text is one word without spaces, and whether a character ends a word.
 */
#include "main/reading/word_tests.h"

#include "main/reading/reading_text.h"

bool get_ISword(const QString& text)
{
    const QString word = reading_text::trimSpaces(text);
    return !word.isEmpty() && !word.contains(u' ');
}

bool isAIDED_WORD(QChar c) { return !reading_text::isAsciiLetter(c); }
