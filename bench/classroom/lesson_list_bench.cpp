// Opening a directory of the classroom: a full lesson list (500 lessons, each with 19 time
// points and 10 back-ups of each kind) decoded from GBK and read into lesson records,
// beside a bare scan of the same text for its opening tags.
#include "classroom/lesson_server_files.h"
#include "platform/runtime/gbk_codec.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

const QByteArray& fullList()
{
    static const QByteArray bytes = [] {
        QString text;
        for (int l = 1; l <= 500; ++l) {
            text += QStringLiteral("<filename>第%1课 Lesson %1<waveaddress>http://lessons.example.org/u/%1.mp3<end>\r\n").arg(l);
            for (int p = 0; p < 19; ++p)
                text += QStringLiteral("<time>%1<fileaddress>http://lessons.example.org/u/%2/p%3.htm<end>\r\n").arg(p * 5000).arg(l).arg(p);
            for (int b = 1; b <= 10; ++b)
                text += QStringLiteral("<backwave>http://mirror%1.example.org/u/%2.mp3<endbackwave>"
                                       "<backtext>http://mirror%1.example.org/u/%2.htm<endbacktext>\r\n")
                            .arg(b)
                            .arg(l);
        }
        return gbk::encode(text);
    }();
    return bytes;
}

void BM_ReadLessonList(benchmark::State& state)
{
    for (auto _ : state) {
        const LessonListParse parsed = parseLessonList(gbk::decode(fullList()));
        benchmark::DoNotOptimize(parsed.lessons.size());
    }
    state.SetBytesProcessed(state.iterations() * fullList().size());
}
BENCHMARK(BM_ReadLessonList)->Unit(benchmark::kMillisecond);

void BM_BareDecodeAndTagScan(benchmark::State& state)
{
    for (auto _ : state) {
        const QString text = gbk::decode(fullList());
        qsizetype tags = 0;
        for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1))
            ++tags;
        benchmark::DoNotOptimize(tags);
    }
    state.SetBytesProcessed(state.iterations() * fullList().size());
}
BENCHMARK(BM_BareDecodeAndTagScan)->Unit(benchmark::kMillisecond);

// The parts of the read: the decoded text read into records, and what the records must
// hold at the least, a string of its own for every name, address and page of the list
// (41 a lesson), copied from the decoded text between its tags.
void BM_ReadDecodedLessonList(benchmark::State& state)
{
    const QString text = gbk::decode(fullList());
    for (auto _ : state) {
        const LessonListParse parsed = parseLessonList(text);
        benchmark::DoNotOptimize(parsed.lessons.size());
    }
}
BENCHMARK(BM_ReadDecodedLessonList)->Unit(benchmark::kMillisecond);

void BM_DecodeAndCopyTheFields(benchmark::State& state)
{
    for (auto _ : state) {
        const QString text = gbk::decode(fullList());
        std::vector<QString> fields;
        fields.reserve(500 * 41);
        for (qsizetype open = text.indexOf(u'>'); open >= 0;) {
            const qsizetype close = text.indexOf(u'<', open + 1);
            if (close < 0)
                break;
            if (close - open > 8)  // a name, an address or a page, not a time or a line break
                fields.push_back(QStringView(text).sliced(open + 1, close - open - 1).toString());
            open = text.indexOf(u'>', close + 1);
        }
        benchmark::DoNotOptimize(fields.size());
    }
}
BENCHMARK(BM_DecodeAndCopyTheFields)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
