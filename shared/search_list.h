#pragma once
// Search lists: the keyword, singer and song lists of the song box, one quoted record a
// line, encoded as text files are. Tovik's song box loads all three; Fetchora reads and
// writes the keyword list.

#include <QString>
#include <QStringList>

namespace searchlist {

// The most entries a reader takes from one file (and the most keywords a writer holds).
constexpr int kLimit = 1000;

// The values that set the three kinds apart.
struct Kind {
    QString folder;       // below the program folder
    QString defaultName;  // the file the dialogs propose (Fetchora's keyword list)
    QString filter;
    int minimumLength;    // shorter records are passed over
};
Kind keywords();
Kind singers();
Kind songs();

struct Entries {
    QStringList entries;
    bool full = false;  // the limit-th entry was taken
};

// The entries of a list's text, at most kLimit; records shorter than the kind's minimum
// are passed over and do not count.
Entries readText(const QString& text, int minimumLength);
// The same from a file; error 53 when it does not
// exist, the file's own error when it cannot be read.
Entries readFile(const QString& path, int minimumLength);

// A list's text: each entry quoted (a double quote in it written "＂") with CR LF.
QString fileText(const QStringList& entries);
// Replaces the file with the entries, through a safe save, in the encoding the replaced
// file had (text_file.h).
void writeFile(const QString& path, const QStringList& entries);

}  // namespace searchlist
