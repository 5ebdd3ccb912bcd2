#pragma once
// Mixed English-Chinese lessons: texts in which English and Chinese passages alternate.
// They are cut into runs of one language; a run of 50 characters or more is cut further
// into sentences. Each piece is one reading unit.

#include <QString>
#include <vector>

struct read_UNIT {
    QString text;        // as written in the lesson (a NUL inside is passed over)
    qint16 language = 0; // 0 English, 1 Chinese
    qint16 start = 0;    // offset of its first character in the text box's text
    qint16 length = 0;   // characters it spans there
};

constexpr int kMaxUnits = 2000;
constexpr int kMaxRunSentences = 99;

// The lesson's text as the text box gets it: with the end mark (the character of code
// 255, U+F8F5) appended, which closes the last run and stays visible at the end.
QString append_end_mark(const QString& fileText);

// The units of the text box's text (end mark included), in text order, at most 2000.
// A line break's CR is passed over and its LF starts or joins an English run; spaces and
// the punctuation of net_isPUNCT join the run of either language. A unit's span holds its
// text and nothing else but the NULs passed over inside it. Error 6 for a text of
// more than 32,767 characters; error 9 when a long run's sentences would go beyond unit
// 2000. Nothing of a failed cut is kept: the caller swaps the result in on success only.
// `leftOut`, when given, tells whether text was passed over: a run cut after its 99th
// sentence, or text behind unit 2000.
std::vector<read_UNIT> cut_mixed_units(const QString& boxText, bool* leftOut = nullptr);

// The sentences of one run, at most 99: each ends behind a terminator (. ? ! : ． 。 ？ ！)
// or at the run's end. start is 1-based in the run; the language is left to the caller.
// `leftOut`, when given, is set when more than blanks follow its 99th sentence.
std::vector<read_UNIT> net_div_sentence(const QString& run, bool* leftOut = nullptr);
