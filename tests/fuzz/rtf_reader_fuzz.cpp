// Any data reads without a crash; what was read writes out and reads back to the same
// plain text.
#include "platform/widgets/rtf_reader.h"
#include "platform/widgets/rtf_writer.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::textOf(data, size);
    const rtf::ReadResult first = rtf::read(text);
    const rtf::ReadResult again = rtf::read(rtf::write(first.document));
    FUZZ_REQUIRE(again.complete);
    FUZZ_REQUIRE(again.document.plainText() == first.document.plainText());
    return 0;
}
