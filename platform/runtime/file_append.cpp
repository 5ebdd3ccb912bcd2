#include "platform/runtime/file_append.h"

#include "platform/runtime/vb_error.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textfile {

namespace {

// Not blocking: a pipe put in the file's place since it was looked at holds nothing up.
constexpr int kFlags = O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC;

// The file as it is at the open, or one this open makes: a file that appears or goes
// between the look and the open is taken as it then is, for a few rounds at most.
int openOrCreate(const QByteArray& name, bool& created)
{
    for (int round = 0; round < 3; ++round) {
        int fd = ::open(name.constData(), kFlags);
        if (fd >= 0 || errno != ENOENT) {
            created = false;
            return fd;
        }
        fd = ::open(name.constData(), kFlags | O_CREAT | O_EXCL, 0666);
        if (fd >= 0 || errno != EEXIST) {
            created = fd >= 0;
            return fd;
        }
    }
    return -1;
}

bool writeAll(int fd, const char* data, off_t size, off_t at)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(size), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
        at += n;
    }
    return true;
}

}  // namespace

std::optional<QByteArray> readWhole(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)  // cut short meanwhile: what is left is the whole file
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

FileAppend::FileAppend(const QString& file) : name_(QFile::encodeName(file))
{
    fd_ = openOrCreate(name_, created_);
    if (fd_ < 0)
        vb::raise(vb::kPathFileAccess);
    struct stat st;
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        vb::raise(vb::kPathFileAccess);
    }
}

FileAppend::~FileAppend() { ::close(fd_); }

QByteArray FileAppend::contents()
{
    std::optional<QByteArray> bytes = readWhole(fd_);
    if (!bytes) {
        takeBack();
        vb::raise(vb::kPathFileAccess);
    }
    return *std::move(bytes);
}

void FileAppend::append(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        // The offset after an appending write is the end of what it wrote.
        const off_t end = ::lseek(fd_, 0, SEEK_CUR);
        if (end < 0) {
            ok = false;
            break;
        }
        written_.emplace_back(end - n, end);
        data += n;
        left -= n;
    }
    // The close of a duplicate gives the answer a close gives (a write the file system took
    // only then can fail there), and the descriptor stays for the undo.
    if (ok && ::fdatasync(fd_) == 0) {
        const int closing = ::dup(fd_);
        if (closing >= 0 && ::close(closing) == 0)
            return;
    }
    takeBack();
    vb::raise(vb::kPathFileAccess);
}

void FileAppend::takeBack()
{
    if (!written_.empty()) {
        // Positioned writes go where they say only without O_APPEND.
        const int flags = ::fcntl(fd_, F_GETFL);
        if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_APPEND) != 0) {
            std::perror("fcntl");
            return;
        }
        // The last first, so that the places of the earlier ones stay as they were.
        for (auto span = written_.rbegin(); span != written_.rend(); ++span)
            removeSpan(span->first, span->second);
        written_.clear();
    }
    removeIfMadeHereAndEmpty();
}

// Takes the bytes [begin, end) out of the file: what another program added after them
// moves down to where they began, so its bytes stay and only these go.
void FileAppend::removeSpan(off_t begin, off_t end)
{
    struct stat st;
    if (::fstat(fd_, &st) != 0) {
        std::perror("fstat");
        return;
    }
    const off_t size = st.st_size;
    if (size <= begin)  // cut off already
        return;
    off_t from = std::min(end, size);
    off_t to = begin;
    char buffer[16384];
    while (from < size) {
        const ssize_t n = ::pread(fd_, buffer, static_cast<size_t>(std::min<off_t>(sizeof buffer, size - from)), from);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || !writeAll(fd_, buffer, n, to)) {
            std::perror("moving the bytes after a failed append");
            return;
        }
        from += n;
        to += n;
    }
    if (::ftruncate(fd_, to) != 0)
        std::perror("ftruncate");
}

// A file this append made goes again, but only while the name still leads to it and
// nobody put anything in it.
void FileAppend::removeIfMadeHereAndEmpty()
{
    if (!created_)
        return;
    struct stat mine, named;
    if (::fstat(fd_, &mine) == 0 && mine.st_size == 0 && ::stat(name_.constData(), &named) == 0 &&
        named.st_dev == mine.st_dev && named.st_ino == mine.st_ino)
        ::unlink(name_.constData());
}

}  // namespace textfile
