#include "main/dictionary/word_index.h"

void WordIndex::clear(qsizetype words)
{
    byFolded_.clear();
    unfolded_.clear();
    // Reserved ahead: growing the table word by word rehashes it again and again.
    if (words > 0)
        byFolded_.reserve(words);
}

void WordIndex::add(int slot, const QString& word)
{
    const QString key = folded(word);
    Entry& entry = byFolded_[key];
    if (entry.first == 0)
        entry.first = slot;
    if (key == word)
        entry.heldAsIs = true;
    else
        unfolded_.insert(word);
}

bool WordIndex::hasExact(const QString& word) const
{
    // A word held is either a key held as it is or one of the words kept apart; the word
    // itself is looked up, so no folding is needed.
    return byFolded_.value(word).heldAsIs || unfolded_.contains(word);
}
