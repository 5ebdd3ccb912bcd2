#pragma once
// What the reading plans keep between the opening of a plan and its ticks: the filters
// with their not-read lists and the item tables of the plans that do not keep their items
// in the program-wide values. The counters, the sentence positions and the item texts
// are program-wide (the transport buttons move them too).

#include "main/reading/choice_lesson.h"
#include "main/reading/en_cn_file.h"
#include "main/reading/mixed_lesson.h"
#include "main/reading/reading_filters.h"

#include <array>
#include <vector>

struct ReadingState {
    ReadingFilters filters;

    // English-Chinese records, 1..en_cn_NUM in use; a new file overwrites as many
    // entries as it has.
    en_cn_TABLE en_cn_RECORDS;

    // The questions of a choice lesson, 1..read_NUM in use.
    std::array<ChoiceQuestion, kMaxChoiceQuestions + 1> choice_QUESTIONS;

    // The units of a mixed lesson, 1..read_NUM (slot 0 unused). Replaced whole when a
    // lesson has been cut without error.
    std::vector<read_UNIT> read_UNITS = std::vector<read_UNIT>(1);
};
