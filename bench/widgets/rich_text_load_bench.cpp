// Opening a long lesson: a 30,000-character RTF lesson loaded into the rich text box
// (our reader, then the editor's document), beside QTextEdit::setPlainText of the same
// text, which is the least any load costs.

#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/rtf_reader.h"
#include "platform/widgets/rtf_writer.h"

#include <QApplication>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

// A lesson as the follow-along writes them: paragraphs of English with their Chinese
// translation, each opened by a blue point mark at size 10, some words marked.
RtfDocument lesson(int characters)
{
    RtfCharFormat text;
    text.halfPoints = 28;
    RtfCharFormat mark;
    mark.color = QColor(0, 0, 255);
    mark.halfPoints = 20;
    RtfCharFormat newWord = text;
    newWord.color = QColor(255, 0, 0);
    newWord.underline = true;

    RtfDocument doc;
    int length = 0;
    for (int p = 0; length < characters; ++p) {
        const QString point = QStringLiteral("[news:/p/%1:%2.%3]")
                                  .arg(p / 6, 2, 10, QLatin1Char('0'))
                                  .arg((p * 10) % 60, 2, 10, QLatin1Char('0'))
                                  .arg(p % 10);
        const QString english = QStringLiteral(" The learner listens to the lesson and repeats every sentence. ");
        const QString word = QStringLiteral("vocabulary");
        const QString chinese = QStringLiteral(" 学习者听课文，并重复每一个句子。这是第%1段。\n").arg(p + 1);
        doc.append(point, mark);
        doc.append(english, text);
        doc.append(word, newWord);
        doc.append(chinese, text);
        length += point.size() + english.size() + word.size() + chinese.size();
    }
    return doc;
}

struct Lesson {
    Lesson() : rtf(rtf::write(lesson(30000))), plain(rtf::read(rtf).document.plainText()) {}
    QString rtf;
    QString plain;
};

const Lesson& theLesson()
{
    static const Lesson l;
    return l;
}

void BM_RichTextBoxLoadsRtf(benchmark::State& state)
{
    const Lesson& l = theLesson();
    RichTextBox box;
    for (auto _ : state) {
        box.setTextRTF(l.rtf);
        benchmark::DoNotOptimize(box.document()->characterCount());
    }
    state.counters["characters"] = double(box.textLength());
}
BENCHMARK(BM_RichTextBoxLoadsRtf)->Unit(benchmark::kMillisecond);

void BM_QTextEditSetPlainText(benchmark::State& state)
{
    const Lesson& l = theLesson();
    QTextEdit edit;
    for (auto _ : state) {
        edit.setPlainText(l.plain);
        benchmark::DoNotOptimize(edit.document()->characterCount());
    }
    state.counters["characters"] = double(l.plain.size());
}
BENCHMARK(BM_QTextEditSetPlainText)->Unit(benchmark::kMillisecond);

// The parts of the box's load: our reader alone, and the box's text with CR LF breaks.
void BM_RtfReaderAlone(benchmark::State& state)
{
    const Lesson& l = theLesson();
    for (auto _ : state)
        benchmark::DoNotOptimize(rtf::read(l.rtf).document.runs().size());
}
BENCHMARK(BM_RtfReaderAlone)->Unit(benchmark::kMillisecond);

void BM_RichTextBoxTextAfterLoad(benchmark::State& state)
{
    const Lesson& l = theLesson();
    RichTextBox box;
    for (auto _ : state) {
        state.PauseTiming();
        box.setTextRTF(l.rtf);
        state.ResumeTiming();
        benchmark::DoNotOptimize(box.text().size());
    }
}
BENCHMARK(BM_RichTextBoxTextAfterLoad)->Unit(benchmark::kMillisecond);

}  // namespace
