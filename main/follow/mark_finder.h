#pragma once
// Finding the mark under a double-click in the text box's text: a vorezu mark in "[" and
// "]", a link in "<" and ">", or the sync mark of the paragraph clicked.

#include <QString>
#include <optional>

struct MarkSpan {
    qsizetype open = 0;   // the opening bracket
    qsizetype close = 0;  // the closing bracket
};

// The bracketed mark that contains position `at` (0-based): the nearest `open` at or before
// it and the nearest `close` at or after it, with no bracket of the other kind between.
std::optional<MarkSpan> markAround(const QString& text, qsizetype at, QChar open, QChar close);

// The time text of the nearest sync mark that begins at or before `at` and has a ">" after
// its opening, however far: the mark clicked, or the mark of the paragraph clicked.
std::optional<QString> syncMarkTimeBefore(const QString& text, qsizetype at);
