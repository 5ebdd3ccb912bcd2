/*
 * Checks two table-driven mappings used for speech: an espeak rate setting turned into words per
 * minute, and a phoneme string turned into a mouth-shape number. Each test walks its rows and
 * streams the input on failure, so a wrong row names itself.
 */
#include "platform/espeak/viseme_map.h"
#include "platform/espeak/words_per_minute.h"

#include <gtest/gtest.h>

namespace {

TEST(WordsPerMinuteTest, RateScalesByThreeEveryTenStepsWithinEspeakLimits)
{
    struct Row { int rate, wpm; };
    // The expected values follow 175 × 3^(rate/10), rounded and held between 80 and 450. For
    // example, rate 5 gives 175 × 1.732 ≈ 303, rate 9 would give about 470 and is held at 450, and
    // rate −8 would give about 73 and is raised to 80.
    const Row rows[] = {{-10, 80}, {-8, 80}, {-7, 81}, {-6, 91}, {-1, 157}, {0, 175}, {1, 195}, {5, 303}, {8, 421}, {9, 450}, {10, 450}};
    for (const Row& r : rows)
        EXPECT_EQ(wordsPerMinute(r.rate), r.wpm) << r.rate;
}

TEST(VisemeMapTest, PhonemesGetTheirMouthShapes)
{
    struct Row { const char16_t* ipa; int viseme; };
    // Empty and "_" both give 0. A leading stress mark, as in "ˈiː", does not change the shape.
    // Diphthongs have their own numbers rather than their first vowel's.
    const Row rows[] = {
        {u"", 0},     {u"_", 0},    {u"ə", 1},    {u"æ", 1},   {u"ɑː", 2},  {u"ɔː", 3},   {u"ɛ", 4},
        {u"eɪ", 4},   {u"ɜː", 5},   {u"ɚ", 5},    {u"ˈiː", 6}, {u"ɪ", 6},   {u"j", 6},    {u"uː", 7},
        {u"w", 7},    {u"oʊ", 8},   {u"aʊ", 9},   {u"ɔɪ", 10}, {u"aɪ", 11}, {u"h", 12},   {u"ɹ", 13},
        {u"l", 14},   {u"s", 15},   {u"z", 15},   {u"ʃ", 16},  {u"tʃ", 16}, {u"dʒ", 16},  {u"θ", 17},
        {u"ð", 17},   {u"f", 18},   {u"v", 18},   {u"t", 19},  {u"d", 19},  {u"n", 19},   {u"ɾ", 19},
        {u"k", 20},   {u"ɡ", 20},   {u"ŋ", 20},   {u"p", 21},  {u"b", 21},  {u"m", 21},
        // Mandarin as espeak-ng names it.
        {u"ai", 11},  {u"ɑu", 9},   {u"ou", 8},   {u"ts", 15}, {u"tsh", 15}, {u"ts.", 16}, {u"s.", 16},
        {u"tɕh", 16}, {u"ɕ", 16},   {u"ʐ", 16},   {u"χ", 12},  {u"i.", 6},  {u"y", 6},    {u"ər", 5},
        {u"onɡ", 8},  {u"i̪", 6},
    };
    // The rows hold UTF-16 literals, so each one is turned into a QString the same way before
    // lookup.
    for (const Row& r : rows)
        EXPECT_EQ(visemeForPhoneme(QString::fromUtf16(r.ipa)), r.viseme) << QString::fromUtf16(r.ipa).toStdString();
}

}  // namespace
