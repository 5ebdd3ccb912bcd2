#include "main/dictionary/word_index.h"

void WordIndex::clear()
{
    first_.clear();
    exact_.clear();
}

void WordIndex::add(int slot, const QString& word)
{
    const QString key = folded(word);
    if (!first_.contains(key))
        first_.insert(key, slot);
    exact_.insert(word);
}
