/*
 * Builds the shown and spoken texts of one item for each lesson kind, always through filter 0.
 * cn_COUNT is passed by reference straight to the English reading filter.
 */
#include "main/reading/item_texts.h"

#include "main/reading/reading_filters.h"
#include "main/reading/reading_text.h"
#include "main/reading/show_filters.h"

namespace {

constexpr int kOptionWidth = 30;  // each option's column in the Chinese label
constexpr int kFilter = 0;        // the only filter there is

}  // namespace

ItemTexts make_en_cn_texts(const en_cn_RECORD& record, const ReadingFilters& filters, qint16& cn_COUNT,
                           const std::function<QString(const QString&)>& wordListMeaning)
{
    ItemTexts t;
    t.en_SHOWtxt = record.english;
    // The reading text is made from the shown English, and that reading text, not the record's
    // English, is the key given to wordListMeaning.
    t.en_READtxt = filters.en_READflter(kFilter, t.en_SHOWtxt, cn_COUNT);
    const QString meaning = wordListMeaning(t.en_READtxt);
    // An empty meaning falls back to the record's own Chinese.
    t.cn_SHOWtxt = meaning.isEmpty() ? record.chinese : meaning;
    t.cn_READtxt = filters.cn_READflter(kFilter, t.cn_SHOWtxt);
    return t;
}

ItemTexts make_sentence_texts(const QString& selectedText, const ReadingFilters& filters, qint16& cn_COUNT)
{
    const QString sentence = reading_text::trimSpaces(selectedText);
    ItemTexts t;
    t.en_SHOWtxt = filters.en_SHOWflter(kFilter, sentence);
    t.en_READtxt = filters.en_READflter(kFilter, t.en_SHOWtxt, cn_COUNT);
    t.cn_SHOWtxt = filters.cn_SHOWflter(kFilter, sentence);
    t.cn_READtxt = filters.cn_READflter(kFilter, t.cn_SHOWtxt);
    return t;
}

ItemTexts make_choice_texts(const ChoiceQuestion& question, const QString& selectedText,
                            const ReadingFilters& filters, qint16& cn_COUNT)
{
    ItemTexts t;
    t.en_SHOWtxt = reading_text::trimSpaces(selectedText);
    // The English voice speaks question.text, the stem with its answer filled in, while the label
    // shows the stem as selected; cn_READtxt stays empty.
    t.en_READtxt = filters.en_READflter(kFilter, question.text, cn_COUNT);
    std::array<QString, 4> shown;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i] = EN_showflt_1(question.option[i]).leftJustified(kOptionWidth, u' ');
    // Options A and B form the first row, C and D the second, joined by CR LF.
    t.cn_SHOWtxt = shown[0] + shown[1] + QStringLiteral("\r\n") + shown[2] + shown[3];
    return t;
}

QString unit_reading_text(const read_UNIT& unit, const ReadingFilters& filters, qint16& cn_COUNT)
{
    // Language 1 goes through the Chinese reading filter; any other value is read as English.
    return unit.language == 1 ? filters.cn_READflter(kFilter, unit.text)
                              : filters.en_READflter(kFilter, unit.text, cn_COUNT);
}
