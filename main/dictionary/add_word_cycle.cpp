/*
 * Finds the next word of list 1 that the own dictionary lacks.
 */
#include "main/dictionary/add_word_cycle.h"

#include "main/dictionary/dictionary_store.h"

#include <algorithm>

bool nextWordToAdd(const DictionaryStore& store, qint16& add_NOW)
{
    const qint16 end = std::min(store.wlist_NUM, store.mdic_NUM);
    while (add_NOW < end) {
        // Moves first, so the current word is never offered again.
        ++add_NOW;
        if (add_NOW >= end)
            return false;
        if (!store.has_exact_word(store.wlist_LIST[static_cast<size_t>(add_NOW)].word))
            return true;
    }
    return false;
}
