// A word list: any text fills at most the list's pairs, each slot at most once.
#include "main/dictionary/main_dictionary_file.h"
#include "platform/runtime/vb_error.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr int kPairs = 7000;
    std::vector<dic_ENTRY> list(kPairs + 2);
    qint16 count = 0;
    try {
        readWordListText(fuzz::textOf(data, size), list, count, kPairs);
    } catch (const vb::VbError&) {
    }
    FUZZ_REQUIRE(count >= 0 && count <= kPairs);
    return 0;
}
