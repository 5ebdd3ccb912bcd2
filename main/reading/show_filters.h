#pragma once
// The show filters: what of one language is worth showing in a reading label.

#include <QString>

// English display text: Chinese characters, line breaks, code 1, "[" and "]" become one
// space (runs of them collapse); trimmed; up to three trailing "/" dropped; "" when no
// ASCII letter or digit is left.
QString EN_showflt_0(const QString& text);

// Chinese display text: single-byte characters other than "[" "]" and line breaks
// become one space (collapsed); trimmed; a leading punctuation mark (net_isPUNCT) is
// dropped; the first bracketed part (a phonetic transcription) moves to the front.
QString CN_showflt_0(const QString& text);

// Option display: line breaks and code 1 become one space (collapsed); trimmed.
QString EN_showflt_1(const QString& text);
