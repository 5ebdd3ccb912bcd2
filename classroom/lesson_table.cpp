/*
 * Holds 500 lesson entries numbered from 1: commit clears the time points of every entry, copies
 * in up to 500 accepted lessons and sets the count, and at checks the number before handing out an
 * entry.
 */
#include "classroom/lesson_table.h"

#include "platform/runtime/vb_error.h"

#include <algorithm>

void LessonTable::commit(const QVector<LessonRecord>& lessons)
{
    // The clearing runs over all 500 entries, so an entry past the new count keeps its name and
    // back-ups but has no pages.
    for (LessonRecord& e : entries_) {
        e.timeCount = 0;
        for (TimePoint& p : e.points)
            p.page.clear();
    }
    // Lessons beyond the 500th are dropped.
    const int n = static_cast<int>(std::min<qsizetype>(lessons.size(), kSize));
    for (int i = 0; i < n; ++i)
        entries_[static_cast<size_t>(i)] = lessons[i];
    count_ = n;
}

LessonRecord& LessonTable::at(int index)
{
    if (index < 1 || index > kSize)
        vb::raise(vb::kSubscriptOutOfRange);
    return entries_[static_cast<size_t>(index - 1)];
}

// Forwards to the non-const at, so it raises the same error 9.
const LessonRecord& LessonTable::at(int index) const { return const_cast<LessonTable*>(this)->at(index); }
