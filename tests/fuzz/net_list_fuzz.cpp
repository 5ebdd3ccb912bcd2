// Net lists: at most the limit, no entry shorter than 5 characters, and what is written
// reads back as written.
#include "shared/list_entry.h"
#include "shared/net_list.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const netlist::Entries read = netlist::readText(fuzz::textOf(data, size), netlist::kMainWindowLimit);
    FUZZ_REQUIRE(read.entries.size() <= netlist::kMainWindowLimit);
    for (const QString& entry : read.entries) {
        FUZZ_REQUIRE(entry.size() >= 5);
        (void)net_getsongSEARCHtxt(entry);
    }
    const netlist::Entries again =
        netlist::readText(gbk::decodeText(netlist::fileBytes(read.entries)), netlist::kMainWindowLimit);
    // Entries come back as written, but for a double quote (replaced) and what the code
    // page cannot hold (written "?").
    FUZZ_REQUIRE(again.entries.size() == read.entries.size());
    for (qsizetype i = 0; i < read.entries.size(); ++i) {
        const QString& entry = read.entries[i];
        if (!entry.contains(u'"') && gbk::decode(gbk::encode(entry)) == entry)
            FUZZ_REQUIRE(again.entries[i] == entry);
    }
    return 0;
}
