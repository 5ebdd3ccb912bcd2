#pragma once
// The reader of one own-dictionary file ("字典/tovikdicN.txt"): entries of two quoted
// records, "[英文]" word CR LF and "[意义]" meaning CR LF, one after another.

#include "main/dictionary/dictionary_types.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Reads the file's bytes (decoded as text files are) into slots count+1,
// count+2, ... of `list` (slot 0 unused) until the last slot is filled; later entries are
// passed over. A word or meaning never reaches over another tag: a meaning record with
// no word record of its own gets an empty word. A record whose tags leave no room for
// its word or meaning is malformed: error 5, and the entries read before it stay.
// Work and memory grow with the file's length, whatever its shape.
void readMainDictionaryBytes(const QByteArray& bytes, std::vector<dic_ENTRY>& list, qint16& count);

// Reads a word list's word/meaning fields into slots count+1, count+2, ... while the text
// has fields and fewer than `pairs` are read; a word that ends the text keeps an empty
// meaning. A field that cannot be read raises its run-time error; the pairs before stay.
void readWordListText(const QString& text, std::vector<dic_ENTRY>& list, qint16& count, int pairs);
