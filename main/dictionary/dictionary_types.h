#pragma once
// The records of the own dictionary and the word lists.

#include <QString>
#include <array>

// One word with its meaning.
struct dic_ENTRY {
    QString word;
    QString meaning;
};

// The English example sentences cut out of a meaning, numbered from 1 (slot 0 unused).
// `start` is the 0-based offset of the sentence in the cut text, ready for use as a
// selection start; `length` counts its characters.
struct dic_CUT {
    static constexpr int kMaxSentences = 20;

    std::array<QString, kMaxSentences + 1> text;
    std::array<qint16, kMaxSentences + 1> start{};
    std::array<qint16, kMaxSentences + 1> length{};
};
