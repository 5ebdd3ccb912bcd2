/*
 * Picks point sizes for the two reading labels from the lengths of their texts, using one fixed
 * row of five sizes per lesson kind; a size left unset keeps the label's font.
 */
#include "main/reading/label_font_sizes.h"

#include "main/reading/word_tests.h"

#include <array>

namespace {

// Sizes for the lengths 0-20, 21-30, 31-40, 41-50, 51 and more.
using SizeRow = std::array<int, 5>;

int sizeFor(const SizeRow& row, qsizetype length)
{
    // E.g. a length of 25 is in 21..30 and takes row[1], 28 in the sentence row.
    if (length <= 20)
        return row[0];
    if (length <= 30)
        return row[1];
    if (length <= 40)
        return row[2];
    if (length <= 50)
        return row[3];
    return row[4];
}

constexpr SizeRow kChinese{15, 13, 11, 9, 8};
constexpr SizeRow kWordList{35, 24, 20, 18, 15};  // a single word of up to 20 gets 40
constexpr SizeRow kSentences{40, 28, 24, 20, 15};
constexpr SizeRow kChineseUnit{24, 18, 15, 12, 10};
constexpr int kSingleWord = 40;

int wordListSize(const QString& english, qsizetype length)
{
    // Only a text of at most 20 that get_ISword accepts gets 40; otherwise the word-list row
    // applies.
    if (length <= 20 && get_ISword(english))
        return kSingleWord;
    return sizeFor(kWordList, length);
}

}  // namespace

LabelFontSizes set_frmmain_fontzise(int mode, int unitLanguage, const QString& englishText,
                                    const QString& chineseText, qint16 count, qint16 read_STEP)
{
    LabelFontSizes sizes;
    sizes.count = count;
    switch (mode) {
    case 0:
    case 3:
    case 4: {
        // The English length counts count as well: 18 characters with count 5 give 23, which is 24
        // points in the word-list row or 28 in the sentence row; count is then reset to 0.
        const qsizetype n = englishText.size() + count;
        sizes.english = mode == 0 ? wordListSize(englishText, n) : sizeFor(kSentences, n);
        // Plan 3 leaves the Chinese label's size alone.
        if (mode != 3)
            sizes.chinese = sizeFor(kChinese, chineseText.size());
        sizes.count = 0;
        break;
    }
    case 6:
        // A Chinese unit takes the Chinese-unit row and keeps count; an English unit is sized only
        // at read_STEP 1, and other steps change nothing.
        if (unitLanguage == 1) {
            sizes.english = sizeFor(kChineseUnit, englishText.size());
        } else if (read_STEP == 1) {
            sizes.english = wordListSize(englishText, englishText.size());
            sizes.count = 0;
        }
        break;
    // Any other mode returns no sizes and count as given.
    default:
        break;
    }
    return sizes;
}
