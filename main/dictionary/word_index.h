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

    void clear();
    // Slot `slot` holds `word`; a word already held by an earlier slot keeps that slot.
    void add(int slot, const QString& word);
    // The first slot whose word folds to `foldedWord`; 0 when there is none.
    int first(const QString& foldedWord) const { return first_.value(foldedWord, 0); }
    bool hasExact(const QString& word) const { return exact_.contains(word); }

private:
    QHash<QString, int> first_;
    QSet<QString> exact_;
};
