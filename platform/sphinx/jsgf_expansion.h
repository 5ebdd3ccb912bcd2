#pragma once
// What the decoder will make of a command grammar. It expands every rule reference in
// place into one network of states, then links every state to each state it reaches
// without a word (through optional parts and the ends of alternatives). Both grow with
// the product of the references, so a small file can ask for more than the machine has:
// a chain of rules each referring twice to the next doubles with every rule. The figures
// are worked out per rule from its parts, without expanding anything.

#include "platform/sphinx/command_grammar.h"

struct JsgfExpansion {
    double states = 0;      // states of the expanded network, about one per word and element
    double emptyLinks = 0;  // pairs of states joined by a path without words
};

JsgfExpansion jsgfExpansion(const CommandGrammar& grammar);

// Below these the decoder takes the grammar in well under a second (measured: 2,000 words
// in a row, 0.1-0.3 s; 200 optional words in a row, 41,000 empty links, 0.15-0.4 s). The
// shipped grammar has 26 states and 51 links.
constexpr double kMaxJsgfStates = 2000;
constexpr double kMaxJsgfEmptyLinks = 50000;

// Raises vb::VbError when the decoder's network would be larger than the limits above.
void checkJsgfExpansion(const CommandGrammar& grammar);
