// One own-dictionary file: the entries read never hold more than the file (no entry
// copies the rest of the file), whatever the order of its tags.
#include "main/dictionary/main_dictionary_file.h"
#include "platform/runtime/vb_error.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<dic_ENTRY> list(7001);
    qint16 count = 0;
    try {
        readMainDictionaryBytes(fuzz::bytesOf(data, size), list, count);
    } catch (const vb::VbError&) {
    }
    qsizetype held = 0;
    for (int k = 1; k <= count; ++k)
        held += list[k].word.size() + list[k].meaning.size();
    FUZZ_REQUIRE(held <= fuzz::textOf(data, size).size());
    return 0;
}
