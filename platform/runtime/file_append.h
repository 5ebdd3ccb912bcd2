#pragma once
// One append to a plain file, through one descriptor from the open to the undo: what the
// file holds is read through it, the bytes go to its end, and an append that fails takes
// back exactly its own bytes, whatever another program did to the file or its name
// meanwhile (saved a new file over the name, added lines of its own).

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace textfile {

// The bytes of the plain file open at the descriptor, no further than its size now;
// nothing when a read fails.
std::optional<QByteArray> readWhole(int fd);

class FileAppend {
public:
    // Opens the file for reading and appending, creating it when it is missing. Error 75
    // when it cannot be opened so (no right to read or to write it) or is not a plain file.
    explicit FileAppend(const QString& file);
    ~FileAppend();
    FileAppend(const FileAppend&) = delete;
    FileAppend& operator=(const FileAppend&) = delete;

    // What the file holds, no further than its size now. Error 75 when it cannot be read
    // whole: a part taken for the whole would be appended to blind.
    QByteArray contents();
    // Adds the bytes at the end and waits for the disk to take them. Error 75 when it
    // cannot (a full disk): the bytes written are taken back first, and so is the file when
    // this append made it and nothing else was put in it.
    void append(const QByteArray& bytes);

private:
    void takeBack();
    void removeSpan(off_t begin, off_t end);
    void removeIfMadeHereAndEmpty();

    QByteArray name_;
    int fd_ = -1;
    bool created_ = false;
    // Where each write landed, [begin, end): with O_APPEND each one goes to the end as it
    // is then, after whatever another program added meanwhile.
    std::vector<std::pair<off_t, off_t>> written_;
};

}  // namespace textfile
