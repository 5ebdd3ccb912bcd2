// Media links from a page's source: at most the cap, each an address that stands in the
// page; the name filter takes any text.
#include "main/browse/link_extraction.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString page = fuzz::textOf(data, size);
    for (const links::Extractor kind : {links::Extractor::Media, links::Extractor::Href, links::Extractor::Address}) {
        const links::Extraction found = links::extractLinks(page, kind);
        FUZZ_REQUIRE(found.entries.size() <= links::kMostLinks);
        for (const QString& entry : found.entries) {
            const qsizetype bracket = entry.indexOf(u'[');
            FUZZ_REQUIRE(page.contains(bracket < 0 ? entry : entry.left(bracket)));
        }
    }
    (void)links::netCN_showflt_0(page.left(4096));
    return 0;
}
