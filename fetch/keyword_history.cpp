/*
 * Keeps the keywords in memory between a load and a save, together with whether the file must be
 * left untouched at save.
 */
#include "fetch/keyword_history.h"

#include "platform/runtime/vb_error.h"

KeywordHistory::KeywordHistory(QString path) : path_(std::move(path)) {}

searchlist::Entries KeywordHistory::load()
{
    keys_.clear();
    keepFile_ = false;
    try {
        searchlist::Entries read = searchlist::readFile(path_, searchlist::keywords().minimumLength);
        keys_ = read.entries;
        return read;
    } catch (const vb::VbError& e) {
        // Any error but a missing file marks the file as kept, so save() skips writing; the error
        // still reaches the caller.
        keepFile_ = e.number() != vb::kFileNotFound;
        throw;
    }
}

bool KeywordHistory::add(const QString& keyword)
{
    if (keys_.contains(keyword, Qt::CaseSensitive) || keys_.size() >= searchlist::kLimit)
        return false;
    keys_.append(keyword);
    return true;
}

void KeywordHistory::save() const
{
    if (keepFile_)
        return;
    searchlist::writeFile(path_, keys_);
}
