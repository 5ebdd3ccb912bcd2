// Keyword, singer and song lists: at most a thousand entries, none shorter than its kind
// allows, and what is written reads back.
#include "shared/search_list.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const searchlist::Entries read = searchlist::readText(fuzz::textOf(data, size), 2);
    FUZZ_REQUIRE(read.entries.size() <= searchlist::kLimit);
    for (const QString& e : read.entries)
        FUZZ_REQUIRE(e.size() >= 2);
    const searchlist::Entries again = searchlist::readText(gbk::decodeText(searchlist::fileBytes(read.entries)), 2);
    FUZZ_REQUIRE(again.entries.size() == read.entries.size());
    return 0;
}
