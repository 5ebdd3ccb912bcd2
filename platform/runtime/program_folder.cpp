/*
 * Builds paths below a fixed root folder, which is cleaned once when it is stored. path() joins
 * the root and a relative path with exactly one "/" between them.
 */
#include "platform/runtime/program_folder.h"

#include "platform/runtime/file_queries.h"

#include <QCoreApplication>
#include <QDir>

ProgramFolder::ProgramFolder(QString root) : root_(QDir::cleanPath(std::move(root))) {}

ProgramFolder ProgramFolder::ofApplication()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

// For example, "/帮助" gives the root plus "/帮助", and an empty path gives the root itself.
QString ProgramFolder::path(const QString& relative) const
{
    QString rel = files::toLocalSeparators(relative);
    while (rel.startsWith(u'/'))
        rel.remove(0, 1);
    return rel.isEmpty() ? root_ : root_ + u'/' + rel;
}

QString ProgramFolder::verFile(const QString& programName) const
{
    return path(QStringLiteral("配置/") + programName + QStringLiteral("ver.txt"));
}

QString ProgramFolder::runFile(const QString& programName) const
{
    return path(QStringLiteral("配置/") + programName + QStringLiteral("run.txt"));
}
