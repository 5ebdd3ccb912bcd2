// The reading labels' font sizes at the edges of their length bands.
#include "main/reading/label_font_sizes.h"

#include <gtest/gtest.h>

namespace {

// A text of several words that is exactly n characters long.
QString words(int n)
{
    QString t = QStringLiteral("a b");
    return (t + QString(n, u'x')).left(n);
}

TEST(LabelFontSizes, SentencesAndWordListsByLengthPlusChineseCount)
{
    struct Row {
        int length;
        int wordList;   // mode 0, several words
        int sentences;  // modes 3 and 4
        int chinese;    // the Chinese label of modes 0 and 4
    };
    const Row rows[] = {
        {0, 35, 40, 15},  {20, 35, 40, 15}, {21, 24, 28, 13}, {30, 24, 28, 13}, {31, 20, 24, 11},
        {40, 20, 24, 11}, {41, 18, 20, 9},  {50, 18, 20, 9},  {51, 15, 15, 8},  {400, 15, 15, 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.length);
        const QString english = r.length >= 3 ? words(r.length) : QString();
        const QString chinese(r.length, QChar(0x4E2D));
        const LabelFontSizes m0 = set_frmmain_fontzise(0, 0, english, chinese, 0, 1);
        const LabelFontSizes m4 = set_frmmain_fontzise(4, 0, english, chinese, 0, 1);
        const LabelFontSizes m3 = set_frmmain_fontzise(3, 0, english, chinese, 0, 1);
        if (r.length >= 3) {
            EXPECT_EQ(m0.english, r.wordList);
        }
        EXPECT_EQ(m4.english, r.sentences);
        EXPECT_EQ(m3.english, r.sentences);
        EXPECT_EQ(m0.chinese, r.chinese);
        EXPECT_EQ(m4.chinese, r.chinese);
        EXPECT_FALSE(m3.chinese.has_value());  // the option block keeps its size
    }
}

TEST(LabelFontSizes, ASingleWordGetsTheLargestSizeInPlanZero)
{
    const QString twenty(20, u'w');
    EXPECT_EQ(set_frmmain_fontzise(0, 0, QStringLiteral(" apple "), QString(), 0, 1).english, 40);
    EXPECT_EQ(set_frmmain_fontzise(0, 0, twenty, QString(), 0, 1).english, 40);
    EXPECT_EQ(set_frmmain_fontzise(0, 0, twenty + u'w', QString(), 0, 1).english, 24);
    EXPECT_EQ(set_frmmain_fontzise(0, 0, QStringLiteral("ice cream"), QString(), 0, 1).english, 35);
    // The Chinese characters the reading filter met lengthen the English text.
    const LabelFontSizes counted = set_frmmain_fontzise(0, 0, QStringLiteral("apple"), QString(), 16, 1);
    EXPECT_EQ(counted.english, 24);
    EXPECT_EQ(counted.count, 0);
    EXPECT_EQ(set_frmmain_fontzise(4, 0, words(18), QString(), 3, 1).english, 28);
}

TEST(LabelFontSizes, MixedUnitsSizeOnlyTheEnglishLabel)
{
    // An English unit at its first speaking, like a word list; later speakings change nothing.
    LabelFontSizes first = set_frmmain_fontzise(6, 0, QStringLiteral("apple"), QString(), 4, 1);
    EXPECT_EQ(first.english, 40);
    EXPECT_FALSE(first.chinese.has_value());
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(set_frmmain_fontzise(6, 0, words(25), QString(), 4, 1).english, 24);
    const LabelFontSizes later = set_frmmain_fontzise(6, 0, QStringLiteral("apple"), QString(), 4, 2);
    EXPECT_FALSE(later.english.has_value());
    EXPECT_EQ(later.count, 4);

    // A Chinese unit at every speaking, by the length of its text, count untouched.
    const std::pair<int, int> chinese[] = {{20, 24}, {21, 18}, {30, 18}, {31, 15}, {41, 12}, {50, 12}, {51, 10}};
    for (const auto& [length, size] : chinese) {
        const LabelFontSizes s = set_frmmain_fontzise(6, 1, QString(length, QChar(0x4E2D)), QString(), 4, 3);
        EXPECT_EQ(s.english, size) << length;
        EXPECT_EQ(s.count, 4);
    }

    const LabelFontSizes other = set_frmmain_fontzise(5, 0, QStringLiteral("apple"), QStringLiteral("苹果"), 4, 1);
    EXPECT_FALSE(other.english.has_value());
    EXPECT_FALSE(other.chinese.has_value());
    EXPECT_EQ(other.count, 4);
}

}  // namespace
