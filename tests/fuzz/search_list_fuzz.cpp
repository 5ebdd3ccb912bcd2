// Keyword, singer and song lists: at most a thousand entries, none shorter than its kind
// allows, and what is written reads back as written.
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_encoding.h"
#include "shared/search_list.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const searchlist::Entries read = searchlist::readText(fuzz::textOf(data, size), 2);
    FUZZ_REQUIRE(read.entries.size() <= searchlist::kLimit);
    for (const QString& e : read.entries)
        FUZZ_REQUIRE(e.size() >= 2);
    // Written bytes that happen to be valid UTF-8 (GBK's reading of a UTF-8 text, written
    // back) read as UTF-8.
    const QByteArray written = textfile::encode(searchlist::fileText(read.entries));
    if (textfile::decode(written) != gbk::decodeExtended(written))
        return 0;
    const searchlist::Entries again = searchlist::readText(textfile::decode(written), 2);
    FUZZ_REQUIRE(again.entries.size() == read.entries.size());
    for (qsizetype i = 0; i < read.entries.size(); ++i) {
        const QString& entry = read.entries[i];
        if (!entry.contains(u'"') && gbk::decodeExtended(textfile::encode(entry)) == entry)
            FUZZ_REQUIRE(again.entries[i] == entry);
    }
    return 0;
}
