// The update server's tool list: at most 29 blocks, and only complete ones.
#include "shared/tool_list.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<ToolBlock> blocks = parseToolList(fuzz::textOf(data, size));
    FUZZ_REQUIRE(blocks.size() <= 29);
    for (const ToolBlock& b : blocks) {
        FUZZ_REQUIRE(!b.caption.isEmpty());
        if (b.bareNames)
            FUZZ_REQUIRE(isBareName(b.caption) && isBareName(b.fileName));
    }
    (void)serverVersionFromText(fuzz::textOf(data, size));
    return 0;
}
