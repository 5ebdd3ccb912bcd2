#pragma once
// Faults staged in the file calls of the code linked into a test program: the program
// links with tovik_test_file_call_faults, which wraps open, pread and write at the link.
// Each fault is armed for what the test does next and disarmed by Disarmed's end; nothing
// is staged while none is armed.
//
//   a read that fails part way:      readsFailAfter(16)
//   another program acting on a file just before a call of ours:  beforeOpen / beforeWrite
//   a full disk:                     diskFullAfter(5)

#include <functional>
#include <sys/types.h>

namespace filefaults {

// Reads give this many bytes in all, then fail with EIO.
void readsFailAfter(off_t bytes);
// `act` runs once, just before the next open.
void beforeOpen(std::function<void()> act);
// `act` runs once, just before the `nth` write from now (1 is the next).
void beforeWrite(int nth, std::function<void()> act);
// Writes run under a largest file size: the size of the file the first of them goes to,
// plus this many bytes (a write past it stops short, the next fails with EFBIG).
void diskFullAfter(off_t bytes);

// Disarms every fault when it ends.
struct Disarmed {
    Disarmed() = default;
    ~Disarmed();
    Disarmed(const Disarmed&) = delete;
    Disarmed& operator=(const Disarmed&) = delete;
};

}  // namespace filefaults
