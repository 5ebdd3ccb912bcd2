#pragma once
// Finds how a sequence of words is said in a command grammar: which top-level rule
// matched, the rules it referenced, the semantic properties and the words as the grammar
// writes them. The decoder reports only words; this gives a result its structure, and it
// recognizes emulated text.
//
// Properties: an element with PROPNAME makes a property of that name whose value is the
// element's VAL or VALSTR, or for a list the value of the alternative that matched;
// properties made inside it become its children. Elsewhere properties pass up to the
// enclosing element.

#include "platform/recognizer.h"
#include "platform/sphinx/command_grammar.h"

#include <QStringList>
#include <optional>

struct MatchedPhrase {
    RecoRule rule;
    QList<RecoProperty> properties;
    QStringList words;  // as written in the grammar
};

// Longer word sequences are never matched.
constexpr int kMaxMatchedWords = 100;

// `tokens` are lower-case words. The first top-level rule in file order that matches all
// of them wins.
std::optional<MatchedPhrase> matchPhrase(const CommandGrammar& grammar, const QStringList& tokens);
