#pragma once
// One running instance per program and user: a lock file that the system releases when
// the holder ends, however it ends.

#include <QLockFile>
#include <QString>
#include <memory>

class SingleInstance {
public:
    // `lockFolder` empty: the user's runtime folder (or the temporary folder).
    explicit SingleInstance(const QString& programName, const QString& lockFolder = {});
    ~SingleInstance();

    // True when this process now holds the program's lock; false when another running
    // process holds it.
    bool acquire();

    QString lockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
