#pragma once
// Finds the words of a word store without walking its slots: the first slot of each word
// compared without case, and whether a word is there with exactly its case. The store
// builds it when it loads and keeps it current when a word is added.

#include <QHash>
#include <QSet>
#include <QString>

class WordIndex {
public:
    // The form in which words are compared without case.
    static QString folded(const QString& word) { return word.toLower(); }

    // Emptied, with room for `words` words.
    void clear(qsizetype words = 0);
    // Slot `slot` (from 1) holds `word`; a word already held by an earlier slot keeps that slot.
    void add(int slot, const QString& word);
    // The first slot whose word folds to `foldedWord`; 0 when there is none.
    int first(const QString& foldedWord) const { return byFolded_.value(foldedWord).first; }
    bool hasExact(const QString& word) const;

private:
    struct Entry {
        int first = 0;         // 0: no slot yet
        bool heldAsIs = false;  // a slot holds the folded form itself
    };
    // Most words are held folded already: one table answers both questions for them, and
    // only the words that folding changes are kept apart in their own case.
    QHash<QString, Entry> byFolded_;
    QSet<QString> unfolded_;
};
