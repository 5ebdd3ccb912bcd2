// Sentence timing: removing Chinese characters, counting words, a paragraph's sentences
// interpolated across its duration, and the whole-text estimate.
#include "main/follow/sentence_timing.h"

#include <gtest/gtest.h>

namespace {

TEST(CutChinese, RunsOfChineseBecomeOneSpaceOrDisappearAtTheEnd)
{
    EXPECT_EQ(net_cut_chinese(QStringLiteral("你好Tom")), QStringLiteral("Tom"));
    EXPECT_EQ(net_cut_chinese(QStringLiteral("Tom你好")), QStringLiteral("Tom"));
    EXPECT_EQ(net_cut_chinese(QStringLiteral("I 爱 like")), QStringLiteral("I   like"));
    EXPECT_EQ(net_cut_chinese(QStringLiteral("中文。")), QString());
}

TEST(WordCount, OnlyTheSpaceSeparatesWords)
{
    EXPECT_EQ(net_get_word_num(QStringLiteral("  two  words ")), 2);
    EXPECT_EQ(net_get_word_num(QStringLiteral("a\r\nb\tc")), 1);
    EXPECT_EQ(net_get_word_num(QString()), 0);
}

TEST(ParagraphSentences, StartsInterpolatedByTheLengthOfTheirText)
{
    const TimedSentences s = cutParagraphSentences(QStringLiteral("Go. Home"), 10000, 26000);
    EXPECT_EQ(s.texts, (QVector<QString>{"Go.", "Home"}));
    // The space between the sentences is trimmed away and counts for neither.
    EXPECT_EQ(s.starts, (QVector<qint32>{10000, 16000, 24000}));
}

TEST(ParagraphSentences, QuotesAtOnlyOneEndAreBalanced)
{
    EXPECT_EQ(cutParagraphSentences(QStringLiteral("\"Go! Then stop here\""), 0, 1000).texts,
              (QVector<QString>{"\"Go!\"", "\"Then stop here\""}));
    EXPECT_EQ(cutParagraphSentences(QStringLiteral("Mid\"dle. None. \"Both ends\""), 0, 1000).texts,
              (QVector<QString>{"Mid\"dle.", "None.", "\"Both ends\""}));
    // A sentence that is a lone quote begins and ends with it: it gains no second one.
    EXPECT_EQ(cutParagraphSentences(QStringLiteral("He said: Go.\""), 0, 1000).texts,
              (QVector<QString>{"He said:", "Go.", "\""}));
}

TEST(ParagraphSentences, AChineseOnlyParagraphIsTimedByItsLength)
{
    const TimedSentences s = cutParagraphSentences(QStringLiteral("你好。我们走"), 0, 6000);
    EXPECT_EQ(s.texts, (QVector<QString>{"你好。", "我们走"}));
    EXPECT_EQ(s.starts, (QVector<qint32>{0, 3000, 6000}));
}

TEST(ParagraphSentences, SixtySentencesAreCutIntoFortyNineTheLastRunningToTheEnd)
{
    QString paragraph;
    for (int i = 1; i <= 60; ++i)
        paragraph += QStringLiteral("S%1.").arg(i, 2, 10, QChar(u'0'));
    const TimedSentences s = cutParagraphSentences(paragraph, 0, 60000);
    ASSERT_EQ(s.texts.size(), kMostParagraphSentences);
    EXPECT_EQ(s.texts[47], QStringLiteral("S48."));
    EXPECT_EQ(s.texts[48], paragraph.mid(48 * 4));
    EXPECT_EQ(s.starts.size(), kMostParagraphSentences + 1);
    EXPECT_EQ(s.starts.last(), 60000);  // no space was trimmed, so the last start is the end
}

TEST(WholeTextEstimate, ThreeTermsPerSentence)
{
    // 26 characters (the Chinese one becomes a space), 5 words, 2 sentences; 10 s.
    const WholeTextEstimate e = estimateWholeText(QStringLiteral("One two three. 四Four five."), 10000, {});
    EXPECT_EQ(e.charCount, 26);
    EXPECT_EQ(e.wordCount, 5);
    EXPECT_EQ(e.sentenceCount, 2);
    ASSERT_EQ(e.sentences.texts, (QVector<QString>{"One two three.", "Four five."}));
    // 0.7 x 10000 x 14 / 26 = 3769.2, 0.2 x 10000 x 3 / 5 = 1200, 0.1 x 10000 / 2 = 500.
    EXPECT_EQ(e.sentences.starts[1], 3769 + 1200 + 500);
}

TEST(WholeTextEstimate, RefusedForOneSentenceAndForTwoHundredOrMore)
{
    EXPECT_TRUE(estimateWholeText(QStringLiteral("Only one sentence here."), 10000, {}).sentences.texts.isEmpty());
    QString many;
    for (int i = 0; i < 250; ++i)
        many += QStringLiteral("A word. ");
    const WholeTextEstimate e = estimateWholeText(many, 100000, {});
    EXPECT_EQ(e.sentenceCount, 250);
    EXPECT_TRUE(e.sentences.texts.isEmpty());
    EXPECT_TRUE(estimateWholeText(QStringLiteral("中文。中文。"), 1000, {}).sentences.texts.isEmpty());
}

}  // namespace
