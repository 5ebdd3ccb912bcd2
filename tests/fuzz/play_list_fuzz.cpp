// .ram/.rpm and .asx play lists: any text gives a list of addresses, in time that grows
// with the text.
#include "platform/mpv/play_list.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::textOf(data, size);
    for (const bool asx : {false, true}) {
        const QStringList entries = playListEntries(text, asx);
        FUZZ_REQUIRE(entries.size() <= text.size());
    }
    return 0;
}
