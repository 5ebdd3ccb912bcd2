// Converting a long lesson's sync marks into vorezu point marks, as opening it the vorezu
// way and "<Tovik>标记转化为<vorezu>标记" do: the RTF read, the marks rewritten, the RTF
// written again; beside the bare RTF read and write of the same lesson.
#include "main/follow/lesson_documents.h"
#include "platform/widgets/rtf_reader.h"
#include "platform/widgets/rtf_writer.h"

#include <benchmark/benchmark.h>

namespace {

// 600 paragraphs, each a mark and a line of text: about 32,000 characters.
QString longLessonRtf()
{
    RtfDocument lesson;
    for (int k = 0; k < 600; ++k)
        lesson.append(QStringLiteral("<同步点===%1>Paragraph %2 is read slowly. 慢慢读。\n").arg(k * 5000).arg(k),
                      RtfCharFormat{});
    return rtf::write(lesson);
}

void BM_RewriteMarksOfALongLesson(benchmark::State& state)
{
    const QString data = longLessonRtf();
    int count = 0;
    for (auto _ : state) {
        const RewrittenMarks rewritten = rewriteSyncMarks(documentOf(data));
        count = rewritten.count;
        benchmark::DoNotOptimize(rtf::write(rewritten.document));
    }
    if (count != 600)
        state.SkipWithError("the marks were not rewritten");
}
BENCHMARK(BM_RewriteMarksOfALongLesson)->Unit(benchmark::kMillisecond);

void BM_RtfReadAndWriteOfTheSameLesson(benchmark::State& state)
{
    const QString data = longLessonRtf();
    for (auto _ : state)
        benchmark::DoNotOptimize(rtf::write(rtf::read(data).document));
}
BENCHMARK(BM_RtfReadAndWriteOfTheSameLesson)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
