#pragma once
// The four texts of the item being read: what the two labels show and what the two
// voices speak. They are made at an item's first speaking and kept for the others.

#include "main/reading/choice_lesson.h"
#include "main/reading/en_cn_file.h"
#include "main/reading/mixed_lesson.h"

#include <QString>
#include <functional>

class ReadingFilters;

struct ItemTexts {
    QString en_SHOWtxt;  // Label_english
    QString cn_SHOWtxt;  // Label_chinese
    QString en_READtxt;  // spoken by the English voice
    QString cn_READtxt;  // spoken by the Chinese voice
};

// Word-list lessons: the record's English as it is; its Chinese from `wordListMeaning`
// (word list 1's meaning of the English reading text) when that gives one, else the
// record's own. Sets cn_COUNT through the English reading filter.
ItemTexts make_en_cn_texts(const en_cn_RECORD& record, const ReadingFilters& filters, qint16& cn_COUNT,
                           const std::function<QString(const QString&)>& wordListMeaning);

// Sentence reading: the English and the Chinese part of the selected sentence.
ItemTexts make_sentence_texts(const QString& selectedText, const ReadingFilters& filters, qint16& cn_COUNT);

// Choice lessons: the stem as selected, the question spoken with its answer, the four
// options (each at least 30 characters wide) in two rows; no Chinese speaking.
ItemTexts make_choice_texts(const ChoiceQuestion& question, const QString& selectedText,
                            const ReadingFilters& filters, qint16& cn_COUNT);

// Mixed lessons: a unit's reading text in its own language ("" when nothing is left to
// speak, and the unit is then passed over).
QString unit_reading_text(const read_UNIT& unit, const ReadingFilters& filters, qint16& cn_COUNT);
