/*
 * Splits lesson text into sentences and gives each one a start time. cutRuns cuts at sentence-end
 * characters, with a cap on the number of pieces. cutParagraphSentences spreads a paragraph's span
 * over its sentences by their share of non-Chinese length, and estimateWholeText mixes character,
 * word and sentence shares with the given weights. Times build up step by step with floor, so
 * rounding loss gathers at the end.
 */
#include "main/follow/sentence_timing.h"

#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/vb_error.h"
#include "platform/runtime/vb_strings.h"

#include <cmath>

namespace {

const QString kParagraphEnds = QStringLiteral(".?!:．。？！");
const QString kWholeTextEnds = QStringLiteral(".?!．。？！");

struct Run {
    qsizetype from = 0;
    qsizetype length = 0;
};

// Pieces after each sentence end; the last piece runs to the end of the text. At most
// `most` pieces are kept; the last kept one then runs to the end. `count` tells how many
// sentences the whole text has.
QVector<Run> cutRuns(const QString& text, const QString& ends, int most, int* count = nullptr)
{
    QVector<Run> runs;
    int total = 0;
    qsizetype from = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const bool last = i == length - 1;
        if (!last && !ends.contains(text[i]))
            continue;
        ++total;
        // The final character always ends a piece, whether or not it is punctuation. The piece
        // that reaches the cap runs to the text's end, and later ends are only counted. For
        // example, `most` 2 over "A. B. C." keeps "A." and " B. C.", with a count of 3.
        if (runs.size() < most - 1 || (last && runs.size() < most))
            runs.append({from, i + 1 - from});
        else if (runs.size() == most - 1)
            runs.append({from, length - from});
        from = i + 1;
    }
    if (count)
        *count = total;
    return runs;
}

// A double quote at only one end gets its partner at the other. A lone quote is at both
// ends and stays alone.
QString balanceQuotes(QString s)
{
    const bool opens = s.startsWith(u'"');
    const bool closes = s.endsWith(u'"');
    if (opens && !closes)
        s += u'"';
    else if (closes && !opens)
        s.prepend(u'"');
    return s;
}

qint32 floorTo32(double v)
{
    // Clamping to the qint32 range keeps the cast from overflowing.
    const double f = std::floor(v);
    if (f >= 2147483647.0)
        return 2147483647;
    if (f <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<qint32>(f);
}

}  // namespace

QString net_cut_chinese(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        // Each run of Chinese characters leaves one space, written at the run's last character
        // when a non-Chinese character follows. For example, "ab你好cd" becomes "ab cd".
        if (!gbk::isDoubleByte(text[i]))
            out += text[i];
        else if (i + 1 < length && !gbk::isDoubleByte(text[i + 1]))
            out += u' ';
    }
    return vb::trimSpaces(out);
}

int net_get_word_num(const QString& text)
{
    int words = 0;
    bool inWord = false;
    for (QChar c : text) {
        const bool space = c == u' ';
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

TimedSentences cutParagraphSentences(const QString& paragraph, qint32 start, qint32 end)
{
    TimedSentences out;
    const QVector<Run> runs = cutRuns(paragraph, kParagraphEnds, kMostParagraphSentences);
    // `whole` is the paragraph's non-Chinese length, the divisor for each sentence's share.
    const qsizetype whole = net_cut_chinese(paragraph).size();
    // Without non-Chinese text the shares go by the plain lengths.
    const bool byPlainLength = whole == 0;
    const double divisor = static_cast<double>(byPlainLength ? paragraph.size() : whole);
    const double duration = static_cast<double>(end) - static_cast<double>(start);
    qint32 at = start;
    out.starts.append(at);
    for (const Run& run : runs) {
        const QString sentence = balanceQuotes(vb::trimSpaces(paragraph.mid(run.from, run.length)));
        const qsizetype share = byPlainLength ? sentence.size() : net_cut_chinese(sentence).size();
        out.texts.append(sentence);
        // Each step is floored on its own. A 1000 ms span with shares 1 and 2 out of 3 gives
        // starts at start, +333 and +999, leaving 1 ms unassigned.
        at = floorTo32(static_cast<double>(at) + std::floor(static_cast<double>(share) / divisor * duration));
        out.starts.append(at);
    }
    return out;
}

WholeTextEstimate estimateWholeText(const QString& wholeText, qint32 duration, const WholeTextWeights& weights)
{
    WholeTextEstimate e;
    const QString t = net_cut_chinese(wholeText);
    if (t.size() > 32767)
        vb::raise(vb::kOverflow);
    const QVector<Run> runs = cutRuns(t, kWholeTextEnds, kMostWholeTextSentences, &e.sentenceCount);
    e.charCount = static_cast<int>(t.size());
    e.wordCount = net_get_word_num(t);
    const int n = e.sentenceCount;
    // A refused estimate still carries the three counts; only the sentence table stays empty.
    if (!(e.charCount > 1 && e.wordCount > 1 && n > 1 && n < kMostWholeTextSentences))
        return e;
    const double d = duration;
    qint32 at = 0;
    e.sentences.starts.append(at);
    for (const Run& run : runs) {
        // The sentences come from the text with its Chinese removed, so the returned texts lack
        // Chinese characters, and their quotes are not balanced.
        const QString sentence = vb::trimSpaces(t.mid(run.from, run.length));
        const double c = sentence.size();
        const double w = net_get_word_num(sentence);
        // For example, with weights 0.5, 0.25 and 0.25, 10000 ms, and a sentence of 20 of 100
        // characters and 4 of 20 words among 5 sentences, the step is 1000 + 500 + 500 = 2000 ms.
        const double step = std::floor(double(weights.chars) * d * c / e.charCount) +
                            std::floor(double(weights.words) * d * w / e.wordCount) +
                            std::floor(double(weights.sentences) * d / n);
        at = floorTo32(at + step);
        e.sentences.texts.append(sentence);
        e.sentences.starts.append(at);
    }
    return e;
}
