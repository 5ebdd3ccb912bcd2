#pragma once
// A command grammar as the decoder's grammar syntax (JSGF). The decoder searches only the
// first public rule, so there is exactly one: the alternatives of all top-level rules, in
// the order of the file. Rules are named by their position, as XML names may hold
// characters the syntax does not take.

#include "platform/sphinx/command_grammar.h"

#include <QString>

QString toJsgf(const CommandGrammar& grammar);
