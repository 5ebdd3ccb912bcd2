#include "platform/runtime/text_file.h"

#include "platform/runtime/text_encoding.h"
#include "platform/runtime/vb_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textfile {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        vb::raise(vb::kFileNotFound);
    if (!file.open(QIODevice::ReadOnly))
        vb::raise(vb::kPathFileAccess);
    return file.readAll();
}

QString readText(const QString& path) { return decode(readBytes(path)); }

namespace {

// The file a save writes: the path itself, or the file a symbolic link at the path leads
// to, so that the link stays.
struct SaveTarget {
    QString file;
    bool exists = false;
};

// Only a plain file, or a link to one, is read or replaced: a folder, a pipe or a device
// gets the error at once and stays as it is, and so does a link that leads nowhere.
SaveTarget saveTargetOf(const QString& path)
{
    SaveTarget target{path, false};
    const QFileInfo info(path);
    if (info.isSymLink()) {
        target.file = info.canonicalFilePath();
        if (target.file.isEmpty())
            vb::raise(vb::kPathFileAccess);
    }
    struct stat st;
    if (::stat(QFile::encodeName(target.file).constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            vb::raise(vb::kPathFileAccess);
        target.exists = true;
    }
    return target;
}

void checkReplaceable(const SaveTarget& target)
{
    const QFileInfo info(target.file);
    if (!info.absoluteDir().exists())
        vb::raise(vb::kPathNotFound);
    // A read-only file stays as it is, as it would if it were written in place.
    if (target.exists && !info.isWritable())
        vb::raise(vb::kPermissionDenied);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // The close's own answer: a write the file system took only on closing can fail here.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The bytes of an existing plain file, read no further than the size it had when opened.
// Empty when it cannot be read (a write-only file).
QByteArray readPlainFile(const QString& file)
{
    // Not blocking: a pipe put in the file's place since it was looked at does not hold
    // the save up.
    Descriptor fd(::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return {};
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        vb::raise(vb::kPathFileAccess);
    QByteArray bytes(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

// The bytes of a text in the form of the file it replaces (a new file's is GBK), unless
// they would read back as another text: UTF-8 with no three- or four-byte sequence in it
// reads as GBK, and now and then a GBK text reads as UTF-8. Such a text is written behind
// a byte order mark, with which a file always reads as UTF-8.
QByteArray bytesThatReadBack(const QString& text, TextForm form)
{
    const QByteArray bytes = encode(text, form);
    if (form == TextForm::Utf8WithMark || decode(bytes) == text)
        return bytes;
    const QByteArray marked = encode(text, TextForm::Utf8WithMark);
    // A text that no form gives back (a lone surrogate) keeps its file's form.
    return decode(marked) == text ? marked : bytes;
}

QByteArray savedBytes(const SaveTarget& target, const QString& text)
{
    const TextForm form = target.exists ? formOf(readPlainFile(target.file)) : TextForm::Gbk;
    return bytesThatReadBack(text, form);
}

void writeFile(const SaveTarget& target, const QByteArray& bytes)
{
    checkReplaceable(target);
    QSaveFile file(target.file);
    // Unbuffered, so that a write the disk takes only in part (a full disk) is seen before
    // the new file replaces the old one; a buffered write can lose that on its flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
        !file.commit())
        vb::raise(vb::kPathFileAccess);
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Adds the bytes at the end of the file, or leaves it as it was: a write the disk takes
// only in part is cut off again, and a file the append created goes again.
void appendBytes(const SaveTarget& target, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(target.file);
    Descriptor fd(::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        vb::raise(vb::kPathFileAccess);
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        vb::raise(vb::kPathFileAccess);
    const off_t oldLength = st.st_size;
    if (writeAll(fd.get(), bytes) && ::fdatasync(fd.get()) == 0 && fd.close())
        return;
    if (target.exists) {
        // The descriptor may be closed already; the file is found by its name again.
        if (::truncate(name.constData(), oldLength) != 0)
            std::perror("truncate");
    } else {
        ::unlink(name.constData());
    }
    vb::raise(vb::kPathFileAccess);
}

}  // namespace

void writeBytes(const QString& path, const QByteArray& bytes) { writeFile(saveTargetOf(path), bytes); }

void writeText(const QString& path, const QString& text)
{
    const SaveTarget target = saveTargetOf(path);
    writeFile(target, savedBytes(target, text));
}

void writeTextUnsynced(const QString& path, const QString& text)
{
    const SaveTarget target = saveTargetOf(path);
    checkReplaceable(target);
    const QByteArray bytes = savedBytes(target, text);
    const QFileInfo info(target.file);
    QTemporaryFile file(target.file + QStringLiteral(".XXXXXX"));  // removed again unless it replaces the file
    if (!file.open())
        vb::raise(vb::kPathFileAccess);
    file.setPermissions(target.exists ? info.permissions()
                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ReadOther);
    if (file.write(bytes) != bytes.size() || !file.flush())
        vb::raise(vb::kPathFileAccess);
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target.file).constData()) != 0)
        vb::raise(vb::kPathFileAccess);
    file.setAutoRemove(false);
}

void appendText(const QString& path, const QString& text)
{
    const SaveTarget target = saveTargetOf(path);
    if (!QFileInfo(target.file).absoluteDir().exists())
        vb::raise(vb::kPathNotFound);
    const QByteArray old = target.exists ? readPlainFile(target.file) : QByteArray();
    const TextForm form = formOf(old);
    // The file's byte order mark, if it has one, stands at its start already.
    const QByteArray added = encode(text, form == TextForm::Gbk ? TextForm::Gbk : TextForm::Utf8);
    if (form == TextForm::Gbk) {
        // The bytes added can change how the whole file reads (a file of ASCII and a few
        // two-byte sequences, added to, can turn valid UTF-8): then the file is written
        // whole in a form that reads back.
        const QString before = decode(old);
        if (decode(old + added) != before + text) {
            writeFile(target, bytesThatReadBack(before + text, TextForm::Gbk));
            return;
        }
    }
    appendBytes(target, added);
}

}  // namespace textfile
