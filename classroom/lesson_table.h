#pragma once
// The lessons of the directory opened last, numbered from 1 as the lesson grid's rows.
// A new lesson list replaces them only once it has been read whole.

#include "classroom/lesson_server_files.h"

#include <array>

class LessonTable {
public:
    static constexpr int kSize = 500;

    // Every entry loses its time points; the accepted lessons replace entries 1, 2, ...
    // whole; the entries after them keep their other fields.
    void commit(const QVector<LessonRecord>& lessons);

    int count() const { return count_; }
    // Entry 1..500; error 9 outside.
    LessonRecord& at(int index);
    const LessonRecord& at(int index) const;

private:
    std::array<LessonRecord, kSize> entries_;
    int count_ = 0;
};
