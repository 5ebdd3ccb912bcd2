// Reading fields of every kind until the end: each read moves on or raises a run-time
// error, never anything else.
#include "platform/runtime/record_file.h"
#include "platform/runtime/vb_error.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int kind = data[0] % 4;
    records::RecordReader reader(fuzz::textOf(data + 1, size - 1));
    // Every read takes at least one character or raises, so this ends.
    for (size_t reads = 0; !reader.atEnd() && reads <= size; ++reads) {
        try {
            switch (kind) {
            case 0: (void)reader.readString(); break;
            case 1: (void)reader.readInteger(); break;
            case 2: (void)reader.readDouble(); break;
            default: (void)reader.readLine(); break;
            }
        } catch (const vb::VbError&) {
            break;
        }
    }
    return 0;
}
