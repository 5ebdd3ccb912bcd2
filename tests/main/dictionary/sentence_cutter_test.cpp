// The example sentences cut out of a meaning, and the cleaning of a sentence's head.
#include "main/dictionary/dictionary_store.h"

#include <gtest/gtest.h>

namespace {

// One cut sentence: its text, its start offset in the meaning, and its length.
struct Sentence {
    QString text;
    int start;
    int length;
};

std::vector<Sentence> cut(const QString& meaning)
{
    // The result's arrays are read from index 1 up to the count that dic_cut_words sets.
    qint16 count = -1;
    const dic_CUT result = DictionaryStore::dic_cut_words(meaning, count);
    std::vector<Sentence> sentences;
    for (int k = 1; k <= count; ++k)
        sentences.push_back({result.text[k], result.start[k], result.length[k]});
    return sentences;
}

void expectSentences(const QString& meaning, const std::vector<Sentence>& expected)
{
    const std::vector<Sentence> got = cut(meaning);
    // The sizes are asserted first, so the loop below never indexes past expected.
    ASSERT_EQ(got.size(), expected.size()) << meaning.toStdString();
    for (size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].text, expected[k].text) << meaning.toStdString();
        EXPECT_EQ(got[k].start, expected[k].start) << meaning.toStdString();
        EXPECT_EQ(got[k].length, expected[k].length) << meaning.toStdString();
    }
}

// "n. 苹果 " is six characters, so the sentence starts at 6. Fifteen digits are no sentence and
// sixteen are.
TEST(SentenceCutter, PicksWesternRunsLongerThan15Characters)
{
    // The leading "n. " and the Chinese run between are no sentences.
    expectSentences(QStringLiteral("n. 苹果 An apple a day keeps the doctor away."),
                    {{QStringLiteral("An apple a day keeps the doctor away."), 6, 37}});
    expectSentences(QStringLiteral("adj. 短的；简短的 short"), {});
    expectSentences(QStringLiteral("123456789012345"), {});
    expectSentences(QStringLiteral("1234567890123456"), {{QStringLiteral("1234567890123456"), 0, 16}});
    // Full-width punctuation stays inside an English run.
    expectSentences(QStringLiteral("答：Yes，I like it very much！"),
                    {{QStringLiteral("Yes，I like it very much！"), 2, 24}});
    // A NUL is passed over but still counts in the length.
    expectSentences(QStringLiteral("Hello") + QChar(0) + QStringLiteral(" world, how are you?"),
                    {{QStringLiteral("Hello world, how are you?"), 0, 26}});
}

TEST(SentenceCutter, SentencesOnTheirOwnLinesLoseTheirLeadingBreakAndNumber)
{
    // "v. 读\r\n" puts the first sentence at 6, and it keeps its CRLF (28 + 2 = 30). The second run
    // begins at 44 with "\r\n[2] ". The head cleaning moves its start to 50.
    expectSentences(QStringLiteral("v. 读\r\nI read a book every evening.\r\n我每晚读一本书。\r\n[2] She reads the news aloud."),
                    {{QStringLiteral("I read a book every evening.\r\n"), 6, 30},
                     {QStringLiteral("She reads the news aloud."), 50, 25}});
}

TEST(SentenceCutter, StopsAt20SentencesAnd200Runs)
{
    QString many;
    // A Chinese character after each sentence ends its run, so there are 25 runs, and only the
    // first 20 sentences are kept.
    for (int k = 1; k <= 25; ++k)
        many += QStringLiteral("This is example sentence %1.例").arg(k);
    const std::vector<Sentence> got = cut(many);
    ASSERT_EQ(got.size(), 20u);
    EXPECT_EQ(got.back().text, QStringLiteral("This is example sentence 20."));

    // Only the first 200 runs are looked at.
    QString alternating;
    for (int k = 0; k < 100; ++k)
        alternating += QStringLiteral("a中");
    // "a中" a hundred times makes 200 runs, so the sentence would be run 201 and is never reached.
    expectSentences(alternating + QStringLiteral("A sentence that comes too late."), {});
    // Ninety-nine pairs are 198 runs, so the sentence is run 199, at offset 198.
    expectSentences(alternating.left(198) + QStringLiteral("A sentence just in time."),
                    {{QStringLiteral("A sentence just in time."), 198, 24}});
}

TEST(SentenceHead, StripsSeparatorsAndOneBracketGroupPerPass)
{
    struct Case {
        QString text;
        int start, length;
        QString wantText;
        int wantStart, wantLength;
    };
    // "[1] " is four characters, so start goes from 10 to 14 and length from 22 to 18. The CRLF
    // pairs move the start 5 + 4 = 9. An unclosed bracket and round-bracket numbers are kept. An
    // empty text leaves start and length alone.
    const Case cases[] = {
        {QStringLiteral("[1] The first example."), 10, 22, QStringLiteral("The first example."), 14, 18},
        {QStringLiteral(") and so on"), 0, 11, QStringLiteral("and so on"), 2, 9},
        {QStringLiteral("\r\n\r\nText"), 5, 8, QStringLiteral("Text"), 9, 4},
        {QStringLiteral("[unclosed text"), 0, 14, QStringLiteral("[unclosed text"), 0, 14},
        {QStringLiteral("(1) kept as it is"), 0, 17, QStringLiteral("(1) kept as it is"), 0, 17},
        // Seven passes remove seven brackets, no more.
        {QStringLiteral("]]]]]]]]]x"), 0, 10, QStringLiteral("]]x"), 7, 3},
        {QString(), 3, 0, QString(), 3, 0},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        qint16 start = static_cast<qint16>(c.start);
        qint16 length = static_cast<qint16>(c.length);
        DictionaryStore::dic_cut_head(text, start, length);
        EXPECT_EQ(text, c.wantText) << c.text.toStdString();
        EXPECT_EQ(start, c.wantStart) << c.text.toStdString();
        EXPECT_EQ(length, c.wantLength) << c.text.toStdString();
    }
}

}  // namespace
