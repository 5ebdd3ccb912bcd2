/*
 * Loads up to 100 characters of a file as the not-read list.
 */
#include "main/reading/not_read_list.h"

#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"

void NotReadList::load(const QString& path)
{
    // Cleared first, so a failed read leaves it empty.
    entries_.clear();
    try {
        entries_ = textfile::readText(path).left(kMaxEntries);
    } catch (const vb::VbError&) {
        // Missing or unreadable: an empty list.
    }
}
