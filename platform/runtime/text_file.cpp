#include "platform/runtime/text_file.h"

#include "platform/runtime/file_append.h"
#include "platform/runtime/text_encoding.h"
#include "platform/runtime/vb_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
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
// gets the error at once and stays as it is, and so does a link that leads nowhere or
// around in a loop.
SaveTarget saveTargetOf(const QString& path)
{
    SaveTarget target{path, false};
    if (QFileInfo(path).isSymLink()) {
        // Not QFileInfo's canonical path: for a link that loops it gives the link itself.
        const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(QFile::encodeName(path).constData(), nullptr),
                                                              std::free);
        if (!resolved)
            vb::raise(vb::kPathFileAccess);
        target.file = QFile::decodeName(resolved.get());
    }
    struct stat st;
    if (::stat(QFile::encodeName(target.file).constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            vb::raise(vb::kPathFileAccess);
        target.exists = true;
    } else if (errno != ENOENT && errno != ENOTDIR) {
        // Whether a file is there is not known (a loop of links on the way to it).
        vb::raise(vb::kPathFileAccess);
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

// The bytes of an existing plain file; nothing when it cannot be read whole (no right to
// read it, a read error).
std::optional<QByteArray> readPlainFile(const QString& file)
{
    // Not blocking: a pipe put in the file's place since it was looked at does not hold
    // the save up.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    std::optional<QByteArray> bytes = plain ? readWhole(fd) : std::nullopt;
    ::close(fd);
    if (!plain)
        vb::raise(vb::kPathFileAccess);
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

// A file that cannot be read whole is written as a new one is: its form is not known, and
// a part of it could tell it wrongly.
QByteArray savedBytes(const SaveTarget& target, const QString& text)
{
    const std::optional<QByteArray> old = target.exists ? readPlainFile(target.file) : std::nullopt;
    return bytesThatReadBack(text, old ? formOf(*old) : TextForm::Gbk);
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
    // The form is learnt from the file the bytes go to, through the same descriptor.
    FileAppend file(target.file);
    const QByteArray old = file.contents();
    if (old.isEmpty()) {
        // An empty file, or one this append made, takes what a new file holds.
        file.append(bytesThatReadBack(text, TextForm::Gbk));
        return;
    }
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
    file.append(added);
}

}  // namespace textfile
