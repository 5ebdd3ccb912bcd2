#pragma once
// The dictionary window's way through word list 1 while the user adds words: Next passes
// over the list's words that the own dictionary already has with exactly their case.

#include <QtGlobal>

class DictionaryStore;

// Moves add_NOW to the next list word the own dictionary lacks; false ("NO NEXT!") when
// the list or the dictionary in memory ends first, add_NOW then resting at that end.
// Each word passed over costs one look into the dictionary's index.
bool nextWordToAdd(const DictionaryStore& store, qint16& add_NOW);
