#pragma once
// Cuts a text into sentences for sentence reading.

#include "main/program/globals.h"

#include <QString>
#include <vector>

constexpr int kMaxSentences = 599;

// The sentences of the text box's text (CR LF breaks, as the box counts them), at most
// 599: each ends behind its terminator (. ? ! : ． 。 ？ ！) or at the text's end, and the
// next starts right behind it, so spaces and breaks between belong to the next one.
// Error 6 for a text of more than 32,767 characters. `leftOut`, when given, tells whether
// text other than blanks and line breaks follows the last sentence kept.
std::vector<read_record> cut_sentences(const QString& boxText, bool* leftOut = nullptr);
