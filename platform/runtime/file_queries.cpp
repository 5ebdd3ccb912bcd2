/*
 * Checks paths before they are opened, and finds a file in a folder case-blind by trying the exact
 * name through fileExists before scanning the listing.
 */
#include "platform/runtime/file_queries.h"

#include <QDir>
#include <QFileInfo>

namespace files {

bool fileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.fileName().startsWith(u'.');
}

bool folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

QString findIgnoringCase(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QDir dir(folder);
    if (fileExists(dir.filePath(name)))
        return dir.filePath(name);
    // Name order makes the first case-blind match the same on every run; only files are listed, so
    // folders never match.
    const QStringList entries = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString toLocalSeparators(QString path)
{
    path.replace(u'\\', u'/');
    return path;
}

}  // namespace files
