#pragma once
// The search keywords of the resource browser: read from the keyword list file at start,
// grown by each new keyword searched for (at most 1000), written back at exit. When the
// file was there but could not be read whole, the exit leaves it as it was, so that a
// partial list never replaces the learner's file; a missing file is made at the exit.

#include "shared/search_list.h"

#include <QString>
#include <QStringList>

class KeywordHistory {
public:
    explicit KeywordHistory(QString path);

    // open_key_word's reading: the keywords of 2 characters or more, at most 1000, replace
    // those held. Error 53 when the file is missing; the file's own error when it cannot
    // be read, after which save() leaves the file alone.
    searchlist::Entries load();

    // A keyword searched for: remembered at the end when it is not held yet (exact
    // comparison) and fewer than 1000 are held. True when it was remembered.
    bool add(const QString& keyword);

    // save_key_word: the file is replaced by the keywords held, in order (a safe save);
    // nothing is written when the file could not be read at start.
    void save() const;

    const QStringList& keys() const { return keys_; }
    const QString& path() const { return path_; }

private:
    QString path_;
    QStringList keys_;
    bool keepFile_ = false;
};
