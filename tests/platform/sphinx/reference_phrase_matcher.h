#pragma once
// The matcher as it was before it kept back-pointers: every memo entry holds whole parses.
// Slow and greedy for memory on chains of rules, but plainly right; the tests hold the
// product's matcher to the parses it picks.

#include "platform/sphinx/phrase_matcher.h"

std::optional<MatchedPhrase> referenceMatchPhrase(const CommandGrammar& grammar, const QStringList& tokens);
