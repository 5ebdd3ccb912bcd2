#pragma once
// Net lists: files of list entries, one quoted record a line, decoded and encoded
// as every text file of the learner is (platform/runtime/text_encoding.h).
// The main window's list panel, the resource browser's report and the TV player read and
// write them.

#include <QString>
#include <QStringList>

namespace netlist {

// The most entries the main window takes from one file.
constexpr int kMainWindowLimit = 500;

struct Entries {
    QStringList entries;
    bool full = false;  // the limit was reached (the limit-th entry was taken)
};

// The entries of a net list's text: records shorter than 5 characters are passed over and
// do not count; reading stops once `limit` entries are taken.
Entries readText(const QString& text, int limit);
// The same from a file; error 53 when it does not
// exist, the file's own error when it cannot be read.
Entries readFile(const QString& path, int limit);

// An entry as its record is written: between double quotes, a double quote in its address
// written "%22" and one in its title "＂", so that the record reads back whole.
QString record(const QString& entry);
// A whole list's text: each entry's record and CR LF.
QString fileText(const QStringList& entries);
// Replaces the file with the entries (through a safe save: a failed write leaves the old
// file whole), in the encoding the replaced file had (text_file.h).
void writeFile(const QString& path, const QStringList& entries);
// Appends one entry's record to the file, which is made when missing.
void appendEntry(const QString& path, const QString& entry);

}  // namespace netlist
