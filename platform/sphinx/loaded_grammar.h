#pragma once
// A command grammar ready for the decoder: the rules, the pronunciation of every word,
// and the decoder's form of the rules. Shared read-only between the UI thread (emulation)
// and the decoder thread.

#include "platform/recognizer.h"
#include "platform/sphinx/command_grammar.h"
#include "platform/sphinx/phrase_matcher.h"

#include <QHash>
#include <memory>

struct LoadedGrammar {
    CommandGrammar grammar;
    QHash<QString, QList<int>> pronunciations;  // token -> phone ids
    QString jsgf;
};
using LoadedGrammarPtr = std::shared_ptr<const LoadedGrammar>;

// The phrase of a matched word sequence: its rule tree, its properties (none when it has
// none) and its words with their phones.
RecoPhrase commandPhrase(const LoadedGrammar& loaded, const MatchedPhrase& match);

// Splits recognized or typed text into the grammar's lower-case tokens.
QStringList phraseTokens(const QString& text);
