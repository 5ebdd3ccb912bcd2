#include "shared/single_instance.h"

#include <QDir>
#include <QStandardPaths>
#include <unistd.h>

SingleInstance::SingleInstance(const QString& programName, const QString& lockFolder)
{
    QString folder = lockFolder;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty())
            folder = QDir::tempPath() + QStringLiteral("/tovik-%1").arg(::getuid());
    }
    QDir().mkpath(folder);
    path_ = QDir(folder).filePath(programName + QStringLiteral(".lock"));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    if (lock_ && lock_->isLocked())
        return true;
    lock_ = std::make_unique<QLockFile>(path_);
    // Only a live holder counts: a lock left by a process that died is taken over.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}
