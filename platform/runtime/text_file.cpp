#include "platform/runtime/text_file.h"

#include "platform/runtime/file_queries.h"
#include "platform/runtime/text_encoding.h"
#include "platform/runtime/vb_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cstdio>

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

// The form of the file that a text replaces or extends: a learner's UTF-8 file stays UTF-8
// (its byte order mark kept), and a new file is GBK.
TextForm formOfFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? formOf(file.readAll()) : TextForm::Gbk;
}

void checkReplaceable(const QFileInfo& info)
{
    if (!info.absoluteDir().exists())
        vb::raise(vb::kPathNotFound);
    // A read-only file stays as it is, as it would if it were written in place.
    if (info.exists() && !info.isWritable())
        vb::raise(vb::kPermissionDenied);
}

}  // namespace

void writeBytes(const QString& path, const QByteArray& bytes)
{
    checkReplaceable(QFileInfo(path));
    QSaveFile file(path);
    // Unbuffered, so that a write the disk takes only in part (a full disk) is seen before
    // the new file replaces the old one; a buffered write can lose that on its flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
        !file.commit())
        vb::raise(vb::kPathFileAccess);
}

void writeText(const QString& path, const QString& text) { writeBytes(path, encode(text, formOfFile(path))); }

void writeTextUnsynced(const QString& path, const QString& text)
{
    const QFileInfo info(path);
    checkReplaceable(info);
    const QByteArray bytes = encode(text, formOfFile(path));
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));  // removed again unless it replaces the file
    if (!file.open())
        vb::raise(vb::kPathFileAccess);
    file.setPermissions(info.exists() ? info.permissions()
                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ReadOther);
    if (file.write(bytes) != bytes.size() || !file.flush())
        vb::raise(vb::kPathFileAccess);
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        vb::raise(vb::kPathFileAccess);
    file.setAutoRemove(false);
}

void appendText(const QString& path, const QString& text)
{
    if (!QFileInfo(path).absoluteDir().exists())
        vb::raise(vb::kPathNotFound);
    // The file's byte order mark, if it has one, stands at its start already.
    const QByteArray bytes = encode(text, formOfFile(path) == TextForm::Gbk ? TextForm::Gbk : TextForm::Utf8);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size())
        vb::raise(vb::kPathFileAccess);
}

}  // namespace textfile
