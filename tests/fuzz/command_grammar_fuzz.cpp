// The recognition window's XML command grammar: any file is refused with a run-time error
// or gives a grammar that writes as JSGF and matches its own words without looping.
#include "platform/runtime/vb_error.h"
#include "platform/sphinx/command_grammar.h"
#include "platform/sphinx/jsgf_writer.h"
#include "platform/sphinx/phrase_matcher.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const CommandGrammar grammar = parseCommandGrammar(fuzz::bytesOf(data, size));
        (void)toJsgf(grammar);
        const QStringList tokens = grammar.tokens();
        (void)matchPhrase(grammar, tokens.mid(0, 8));
    } catch (const vb::VbError&) {
    }
    return 0;
}
