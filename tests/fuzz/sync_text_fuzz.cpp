// A lesson's sync text: a read is refused or gives paragraphs whose times and texts the
// tables can hold; stripping the marks never grows the text.
#include "main/follow/sync_marks.h"
#include "main/follow/sync_text.h"
#include "platform/runtime/vb_error.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString box = fuzz::boxTextOf(fuzz::textOf(data, size));
    try {
        const SyncText read = readSyncText(box);
        FUZZ_REQUIRE(read.points.size() == read.texts.size());
        FUZZ_REQUIRE(read.points.size() <= kMostSyncMarks + 1);
        if (read.refusal != SyncText::Refusal::None)
            FUZZ_REQUIRE(read.syncFlag == 0);
    } catch (const vb::VbError&) {
        // Error 6: a text too long for the 16-bit positions.
    }
    if (const auto stripped = stripSyncMarks(box))
        FUZZ_REQUIRE(stripped->size() <= box.size());
    (void)scanSyncMarks(box, kMostSyncMarks + 2);
    return 0;
}
