#pragma once
// Sentences of a lesson with their start times: a paragraph's sentences interpolated
// across its duration by the length of their non-Chinese text, and the sentences of a
// whole text estimated from its length, words and sentence count.

#include <QString>
#include <QVector>
#include <optional>

// The text without its Chinese characters: a run of them followed by other text becomes
// one space, a run at the end disappears; leading and trailing spaces removed.
QString net_cut_chinese(const QString& text);

// Runs of characters other than the space (only " " separates words).
int net_get_word_num(const QString& text);

// A paragraph holds at most this many sentences; the last runs to the paragraph's end.
inline constexpr int kMostParagraphSentences = 49;

struct TimedSentences {
    QVector<QString> texts;   // sentence j at [j - 1]
    QVector<qint32> starts;   // start of sentence j at [j - 1]; one more: the end of the last
};

// Cuts a paragraph after ".", "?", "!", ":", "．", "。", "？" and "！", trims each
// sentence's spaces and balances a double quote at only one of its ends. Sentence 1
// starts at `start`; each later one after the previous one's share of `end` - `start`.
// A paragraph without non-Chinese text is timed by the plain lengths.
TimedSentences cutParagraphSentences(const QString& paragraph, qint32 start, qint32 end);

// The whole-text table holds this many sentences.
inline constexpr int kMostWholeTextSentences = 200;

struct WholeTextWeights {
    float chars = 0.7f, words = 0.2f, sentences = 0.1f;
};

struct WholeTextEstimate {
    int charCount = 0, wordCount = 0, sentenceCount = 0;
    TimedSentences sentences;  // empty when the estimate is refused
};

// Estimates the sentence starts of a whole text lasting `duration` ms from its text
// without Chinese characters (sentence ends as above without the colon). Refused (no
// sentences) unless it has more than 1 character, more than 1 word and 2 to 199
// sentences. Error 6 for a text over 32,767 characters.
WholeTextEstimate estimateWholeText(const QString& wholeText, qint32 duration, const WholeTextWeights& weights);
