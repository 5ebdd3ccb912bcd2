// Fetchora's link analysis: at most its limit of links for any source, each address found
// in the source (the href scan puts them behind the base), tips at most their length.
#include "fetch/link_scan.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString source = fuzz::textOf(data, size);
    for (const linkscan::Kind kind : {linkscan::Kind::Http, linkscan::Kind::Ftp, linkscan::Kind::Href}) {
        const linkscan::Found found = linkscan::scan(source, kind, QStringLiteral("http://h.test/a/"));
        FUZZ_REQUIRE(found.links.size() <= linkscan::kMaxLinks);
        for (const linkscan::Link& l : found.links) {
            FUZZ_REQUIRE(l.tip.size() <= linkscan::kTipLength);
            if (kind != linkscan::Kind::Href)
                FUZZ_REQUIRE(source.contains(l.address));
        }
    }
    return 0;
}
