/*
 * Works on file names as text. Extensions are cut at the last dot and looked up in a fixed code
 * table, names are cut at the last slash or backslash, and the same-name lookup joins a head with
 * a new extension and searches ignoring case.
 */
#include "shared/file_names.h"

#include "platform/runtime/file_queries.h"
#include "platform/runtime/vb_error.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>

namespace {

constexpr qsizetype kPositionLimit = 32767;

qsizetype lastSeparator(const QString& path)
{
    // Both separator kinds count. With neither, -1 makes the callers' cuts start at 0.
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

const QHash<QString, int>& typeCodes()
{
    static const QHash<QString, int> codes = {
        {"rm", 1},     {"ram", 2},    {"rmm", 3},  {"ra", 4},    {"mp3", 5},   {"wav", 6},
        {"mpg", 101},  {"mpeg", 102}, {"m3u", 103}, {"snd", 104}, {"mid", 107}, {"midi", 108},
        {"au", 109},   {"aif", 110},  {"rmi", 111}, {"miv", 112}, {"mp2", 113}, {"mpa", 114},
        {"qt", 115},   {"mov", 116},  {"avi", 117}, {"asf", 118}, {"mlv", 119}, {"wmv", 121},
        {"ogg", 122},  {"dat", 123},  {"txt", 201}, {"html", 202}, {"htm", 203}, {"jpg", 204},
    };
    return codes;
}

}  // namespace

QString net_getFILEext(const QString& name)
{
    if (name.size() > kPositionLimit)
        return {};
    // With no dot, lastIndexOf gives -1, so mid starts at 0 and the whole name is kept; "a.b.MP3"
    // gives "mp3".
    return name.mid(name.lastIndexOf(u'.') + 1).toLower();
}

int net_getFILEtype(const QString& name, FileTypeTable table)
{
    const QString ext = net_getFILEext(name);
    // Only the WithMpga table knows "mpga"; in the other table it falls to 0.
    if (table == FileTypeTable::WithMpga && ext == QLatin1String("mpga"))
        return 7;
    return typeCodes().value(ext, 0);
}

int net_getTXTtype(const QString& extension)
{
    static const QStringList kinds = {QStringLiteral("txt"), QStringLiteral("htm"), QStringLiteral("html"),
                                      QStringLiteral("bmp"), QStringLiteral("jpg")};
    return static_cast<int>(kinds.indexOf(extension.toLower()));
}

QString net_getFILEname_MAINmain(const QString& path)
{
    if (path.isEmpty())
        return {};
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype sep = lastSeparator(path);
    // A dot inside a folder name lies before the last separator and does not count, so
    // "c:\x.y\file" raises kInvalidCall.
    if (dot < 0 || dot < sep)
        vb::raise(vb::kInvalidCall);
    return path.mid(sep + 1, dot - sep - 1).toLower();
}

QString net_getFILEname_short(const QString& path) { return path.mid(lastSeparator(path) + 1).toLower(); }

QString net_getFILEname_head(const QString& path)
{
    const qsizetype sep = lastSeparator(path);
    // Searching from just after the separator keeps dots in folder names out:
    // "d:\a.b\Unit1.part2.mp3" gives "d:\a.b\Unit1".
    const qsizetype dot = path.indexOf(u'.', sep + 1);
    if (dot < 0)
        vb::raise(vb::kInvalidCall);
    return path.left(dot);
}

QString findSameNameFile(const QString& path, const QString& extension)
{
    const QString head = files::toLocalSeparators(net_getFILEname_head(path));
    const QFileInfo info(head + extension);
    return files::findIgnoringCase(info.path(), info.fileName());
}
