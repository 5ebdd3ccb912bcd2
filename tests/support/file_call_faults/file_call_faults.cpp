/*
 * Wraps open, pread and write at link time so tests can stage file faults. Each wrapper consults
 * one process-wide Armed record and goes to the real call when nothing in it is set.
 * readsFailAfter, beforeOpen, beforeWrite and diskFullAfter fill the record, and Disarmed's
 * destructor resets it to its defaults. The disk-full fault fixes its largest file size at the
 * first write after arming, from that file's size plus the room given. Every write after that runs
 * under a temporary RLIMIT_FSIZE.
 */
#include "tests/support/file_call_faults/file_call_faults.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
// With the linker's wrap option, these names reach the real library calls, while calls from the
// linked code come to the __wrap_ functions below.
int __real_open(const char* path, int flags, ...);
ssize_t __real_pread(int fd, void* buffer, size_t count, off_t offset);
ssize_t __real_write(int fd, const void* buffer, size_t count);
}

namespace filefaults {
namespace {

struct Armed {
    off_t readsLeft = -1;  // -1: reads are not failed
    std::function<void()> beforeOpen;
    // Counts down on each write while beforeWrite is set; the act runs when the count reaches
    // zero.
    int writesUntilAct = 0;
    std::function<void()> beforeWrite;
    off_t diskRoom = -1;  // -1: the disk is not full
    // Fixed on the first write after diskFullAfter and kept until disarmed; -1 means not yet
    // fixed.
    off_t largestFile = -1;
};

Armed& armed()
{
    // A function-local static, so the state exists before the first wrapped call, even one made
    // during static initialization.
    static Armed state;
    return state;
}

// Runs the act once, taken out first so that what it calls itself is not staged again.
void runOnce(std::function<void()>& act)
{
    const std::function<void()> now = std::move(act);
    act = nullptr;
    now();
}

// A real full disk as the kernel gives it: a write under RLIMIT_FSIZE stops at the limit,
// and SIGXFSZ, ignored, makes the next one fail with EFBIG instead of ending the program.
ssize_t writeUnderLimit(int fd, const void* buffer, size_t count, off_t limit)
{
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered; the hard limit stays as it was, so the old limit can be set
    // back.
    const rlimit lower{static_cast<rlim_t>(limit), old.rlim_max};
    struct sigaction ignore {}, previous{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    ::setrlimit(RLIMIT_FSIZE, &lower);
    const ssize_t n = __real_write(fd, buffer, count);
    // errno is saved before setrlimit and sigaction can change it, then put back for the caller.
    const int error = errno;
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    errno = error;
    return n;
}

}  // namespace

void readsFailAfter(off_t bytes) { armed().readsLeft = bytes; }
void beforeOpen(std::function<void()> act) { armed().beforeOpen = std::move(act); }
void beforeWrite(int nth, std::function<void()> act)
{
    armed().writesUntilAct = nth;
    armed().beforeWrite = std::move(act);
}
void diskFullAfter(off_t bytes) { armed().diskRoom = bytes; }

Disarmed::~Disarmed() { armed() = Armed(); }

}  // namespace filefaults

using filefaults::armed;

extern "C" int __wrap_open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    // The mode argument is only passed when the flags create a file, so it is read only then.
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    if (armed().beforeOpen)
        filefaults::runOnce(armed().beforeOpen);
    // The mode is passed on every call; open does not use it without O_CREAT or O_TMPFILE.
    return __real_open(path, flags, mode);
}

extern "C" ssize_t __wrap_pread(int fd, void* buffer, size_t count, off_t offset)
{
    off_t& left = armed().readsLeft;
    if (left < 0)
        return __real_pread(fd, buffer, count, offset);
    // Once the allowance is spent, every read fails with EIO until disarmed.
    if (left == 0) {
        errno = EIO;
        return -1;
    }
    // Each read is cut to what remains: with 16 bytes left, a 100-byte read returns at most 16,
    // and the read after that fails.
    const ssize_t n = __real_pread(fd, buffer, std::min<size_t>(count, static_cast<size_t>(left)), offset);
    if (n > 0)
        left -= n;
    return n;
}

extern "C" ssize_t __wrap_write(int fd, const void* buffer, size_t count)
{
    filefaults::Armed& state = armed();
    // beforeWrite(1, act) runs act just before the next write, as the count drops from 1 to 0.
    if (state.beforeWrite && --state.writesUntilAct == 0)
        filefaults::runOnce(state.beforeWrite);
    if (state.diskRoom < 0)
        return __real_write(fd, buffer, count);
    if (state.largestFile < 0) {
        struct stat st;
        // Arming 5 bytes before a write to a 10-byte file fixes the largest size at 15; since the
        // limit is per process, later writes to any file stop there.
        state.largestFile = (::fstat(fd, &st) == 0 ? st.st_size : 0) + state.diskRoom;
    }
    return filefaults::writeUnderLimit(fd, buffer, count, state.largestFile);
}
