/*
 * Walks every file below the content folder, keeps those whose file type code is 1 to 99, sorts
 * their relative paths and makes each into an entry under the program folder.
 */
#include "data/sample_audio_list/sample_audio_list.h"

#include "shared/file_names.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

QStringList sampleAudioEntries(const QString& content, const QString& program)
{
    const QDir root(content);
    QStringList paths;
    QDirIterator files(content, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // Relative to content, so the sort and the entry follow the shipped layout.
        const QString path = root.relativeFilePath(files.next());
        const int type = net_getFILEtype(path);
        if (type >= 1 && type <= 99)
            paths << path;
    }
    paths.sort();
    QStringList entries;
    for (const QString& path : paths)
        entries << program + u'/' + path + u'[' + QFileInfo(path).completeBaseName() + u']';
    return entries;
}
