#include "main/reading/mixed_lesson.h"

#include "main/reading/reading_text.h"

#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/vb_error.h"
#include "shared/punctuation.h"

namespace {

constexpr int kLongRun = 50;

bool isPunctuation(QChar c) { return net_isPUNCT(QString(c)); }

bool joinsEnglishRun(QChar c)
{
    const int code = gbk::charClass(c);
    return isPunctuation(c) || (code >= 1 && code <= 254);
}

bool joinsChineseRun(QChar c) { return isPunctuation(c) || gbk::isDoubleByte(c); }

// Stores the run that starts at 0-based `from` and spans `span` characters of the box's
// text; `at` holds the box position of each of the run's characters, as a passed-over NUL
// moves every character behind it one place further than its offset in the run.
void storeRun(std::vector<read_UNIT>& units, const QString& run, const std::vector<qsizetype>& at, qint16 language,
              qsizetype from, qsizetype span, bool& leftOut)
{
    if (run.size() < kLongRun) {
        units.push_back({run, language, static_cast<qint16>(from), static_cast<qint16>(span)});
        return;
    }
    bool runCut = false;
    std::vector<read_UNIT> sentences = net_div_sentence(run, &runCut);
    leftOut = leftOut || runCut;
    for (read_UNIT& sentence : sentences) {
        if (static_cast<int>(units.size()) >= kMaxUnits)
            vb::raise(vb::kSubscriptOutOfRange);
        const qsizetype first = at[sentence.start - 1];
        const qsizetype last = at[sentence.start - 1 + sentence.length - 1];
        sentence.language = language;
        sentence.start = static_cast<qint16>(first);
        sentence.length = static_cast<qint16>(last + 1 - first);
        units.push_back(std::move(sentence));
    }
}

}  // namespace

QString append_end_mark(const QString& fileText) { return fileText + QChar(gbk::kEndMark); }

std::vector<read_UNIT> cut_mixed_units(const QString& boxText, bool* leftOut)
{
    bool cut = false;
    reading_text::requireInt16Length(boxText);
    const qsizetype length = boxText.size();
    std::vector<read_UNIT> units;
    // 0-based; the last character (the end mark) only ever ends a run.
    qsizetype p = 0;
    while (p + 1 < length && static_cast<int>(units.size()) < kMaxUnits) {
        const QChar c = boxText[p];
        const int code = gbk::charClass(c);
        if (c == u'\r' || code == 0) {
            ++p;
            continue;
        }
        const bool chinese = code < 0;
        QString run(c);
        std::vector<qsizetype> at{p};
        qsizetype q = p + 1;
        for (; q < length; ++q) {
            const QChar d = boxText[q];
            if (chinese ? joinsChineseRun(d) : joinsEnglishRun(d)) {
                run += d;
                at.push_back(q);
            } else if (!chinese && gbk::charClass(d) == 0) {
                continue;  // a NUL is passed over without joining
            } else {
                break;
            }
        }
        storeRun(units, run, at, chinese ? 1 : 0, p, q - p, cut);
        p = q;
    }
    // Behind the last unit only blanks, line breaks, NULs and the end mark may remain.
    for (; p + 1 < length && !cut; ++p)
        cut = !boxText[p].isSpace() && gbk::charClass(boxText[p]) != 0;
    if (leftOut)
        *leftOut = cut;
    return units;
}

std::vector<read_UNIT> net_div_sentence(const QString& run, bool* leftOut)
{
    std::vector<read_UNIT> sentences;
    const qsizetype n = run.size();
    qsizetype start = 0;
    for (qsizetype p = 0; p < n && static_cast<int>(sentences.size()) < kMaxRunSentences; ++p) {
        if (reading_text::isSentenceTerminator(run[p]) || p + 1 == n) {
            const qsizetype span = p + 1 - start;
            sentences.push_back({run.mid(start, span), 0, static_cast<qint16>(start + 1), static_cast<qint16>(span)});
            start = p + 1;
        }
    }
    if (leftOut)
        *leftOut = !QStringView(run).mid(start).trimmed().isEmpty();
    return sentences;
}
