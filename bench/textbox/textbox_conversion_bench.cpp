// "数字转换" on the longest text the box is made for (32,767 characters): in the box,
// formatting kept, beside a plain replace of the ten digits in a string, which is the
// least the conversion can cost.

#include "main/textbox/box_conversion.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/rtf_writer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLength = 32767;

QString allDigits()
{
    QString text(kLength, u'0');
    for (int i = 0; i < kLength; ++i)
        text[i] = QChar(u'0' + i % 10);
    return text;
}

// A marked lesson: blue size-10 time marks full of digits before each sentence.
QString markedLesson()
{
    RtfCharFormat text;
    text.halfPoints = 28;
    RtfCharFormat mark;
    mark.color = QColor(0, 0, 255);
    mark.halfPoints = 20;
    RtfDocument doc;
    int length = 0;
    for (int p = 0; length < kLength; ++p) {
        const QString point = QStringLiteral("[%1:%2.%3]").arg(p / 60, 2, 10, QLatin1Char('0')).arg(p % 60, 2, 10, QLatin1Char('0')).arg(p % 10);
        const QString sentence = QStringLiteral(" Lesson %1 has 3 parts, 12 words and 2 pictures.\n").arg(p + 1);
        const int room = kLength - length;
        doc.append(point.left(room), mark);
        doc.append(sentence.left(std::max(0, room - int(point.size()))), text);
        length += int(point.size() + sentence.size());
    }
    return rtf::write(doc);
}

void convertInTheBox(benchmark::State& state, const QString& content, bool rtf)
{
    RichTextBox box;
    for (auto _ : state) {
        state.PauseTiming();
        rtf ? box.setTextRTF(content) : box.setText(content);
        state.ResumeTiming();
        convertInPlace(box, Conversion::Digits);
        benchmark::DoNotOptimize(box.document()->characterCount());
    }
    state.counters["characters"] = double(box.textLength());
}

void BM_DigitsInTheBox_AllDigits(benchmark::State& state) { convertInTheBox(state, allDigits(), false); }
BENCHMARK(BM_DigitsInTheBox_AllDigits)->Unit(benchmark::kMillisecond);

void BM_DigitsInTheBox_MarkedLesson(benchmark::State& state) { convertInTheBox(state, markedLesson(), true); }
BENCHMARK(BM_DigitsInTheBox_MarkedLesson)->Unit(benchmark::kMillisecond);

void BM_PlainStringReplace_AllDigits(benchmark::State& state)
{
    static const char16_t kChinese[] = u"零一二三四五六七八九";
    const QString digits = allDigits();
    for (auto _ : state) {
        QString text = digits;
        for (int d = 0; d < 10; ++d)
            text.replace(QChar(u'0' + d), QChar(kChinese[d]));
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["characters"] = double(digits.size());
}
BENCHMARK(BM_PlainStringReplace_AllDigits)->Unit(benchmark::kMillisecond);

}  // namespace
