#pragma once
// Two small tests on words.

#include <QString>

// True when the trimmed text is not empty and holds no space (a tab is no separator).
bool get_ISword(const QString& text);

// Word boundary: True for every character that is not an ASCII letter (full-width
// letters, Chinese characters, digits, spaces and punctuation included).
bool isAIDED_WORD(QChar c);
