// The English example sentences inside a meaning, for the dictionary's reading plan.
// Characters are classed by their code in the system code page: one-byte characters are
// Western, two-byte characters Chinese, and the readers' punctuation joins either kind.
#include "main/dictionary/dictionary_store.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/gbk_codec.h"
#include "shared/punctuation.h"

#include <vector>

namespace {

constexpr int kMaxRuns = 200;
constexpr int kSentenceMinLength = 16;

struct Run {
    QString text;
    bool chinese = false;
    int start = 0;   // 0-based offset of the run's first character
    int length = 0;  // characters from there to the next run, passed-over ones included
};

bool isPunctuation(QChar c) { return net_isPUNCT(QString(c)); }

// Positions are 16-bit in the callers' selections: a longer text overflows (error 6).
qint16 moved(qint16 value, int by) { return vb::cInt(static_cast<double>(value) + by); }

}  // namespace

dic_CUT DictionaryStore::dic_cut_words(const QString& text, qint16& count)
{
    // The end mark closes the last run, whatever its kind.
    const QString s = text + QChar(gbk::kEndMark);
    const int last = static_cast<int>(s.size());
    auto at = [&s](int position) { return s[position - 1]; };  // positions from 1

    std::vector<Run> runs;
    int i = 1;
    while (static_cast<int>(runs.size()) < kMaxRuns && i < last) {
        const QChar c = at(i);
        const int kind = gbk::charClass(c);
        if (c == u'\r' || kind == 0) {
            ++i;
            continue;
        }
        Run run;
        run.text = c;
        run.chinese = kind < 0;
        int j = i + 1;
        for (; j <= last; ++j) {
            const QChar d = at(j);
            const int k = gbk::charClass(d);
            if (run.chinese) {
                if (k < 0 || isPunctuation(d))
                    run.text += d;
                else
                    break;
            } else if (isPunctuation(d) || (k > 0 && k != 255)) {
                run.text += d;
            } else if (k != 0) {
                break;  // a Chinese character or the end mark
            }
        }
        run.start = i - 1;
        run.length = j - i;
        runs.push_back(std::move(run));
        i = j;
    }

    dic_CUT cut;
    count = 0;
    for (const Run& run : runs) {
        if (count == dic_CUT::kMaxSentences)
            break;
        if (run.chinese || run.text.size() < kSentenceMinLength)
            continue;
        ++count;
        cut.text[count] = run.text;
        cut.start[count] = vb::cInt(static_cast<double>(run.start));
        cut.length[count] = vb::cInt(static_cast<double>(run.length));
        dic_cut_head(cut.text[count], cut.start[count], cut.length[count]);
    }
    return cut;
}

void DictionaryStore::dic_cut_head(QString& text, qint16& start, qint16& length)
{
    for (int pass = 0; pass < 7; ++pass) {
        if (text.isEmpty())
            continue;
        for (const char16_t lead : {u')', u' ', u'\n', u'\r', u']'}) {
            if (text.startsWith(QChar(lead))) {
                text.remove(0, 1);
                start = moved(start, 1);
                length = moved(length, -1);
            }
        }
        if (text.startsWith(u'[')) {
            // Up to the closing bracket, which the next pass removes.
            const qsizetype close = text.indexOf(u']', 1);
            if (close >= 0) {
                text.remove(0, close);
                start = moved(start, static_cast<int>(close));
                length = moved(length, -static_cast<int>(close));
            }
        }
    }
}
