#pragma once
// One running instance per program and user: a lock on a file that the system releases
// when the holder ends, however it ends.

#include <QString>

class SingleInstance {
public:
    // `lockFolder` empty: the user's runtime folder (or the temporary folder).
    explicit SingleInstance(const QString& programName, const QString& lockFolder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process now holds the program's lock; false when another running
    // process holds it.
    bool acquire();

    QString lockPath() const { return path_; }

private:
    QString path_;
    int fd_ = -1;  // open while the lock is held
};
