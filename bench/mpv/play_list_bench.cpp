// Reading play lists: a well-formed list beside 64 KB files of the shapes that made the
// scans go over the rest of the text again from every tag, and a local list that names
// itself 160 times.
#include "platform/mpv/play_list.h"
#include "platform/mpv/player_source_resolver.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSize = 64 * 1024;

// The piece repeated up to 64 KB, then the tail.
QString repeated(const QString& piece, const QString& tail = QString())
{
    QString text;
    while (text.size() + piece.size() + tail.size() <= kSize)
        text += piece;
    return text + tail;
}

QString wellFormedAsx()
{
    QString text = QStringLiteral("<ASX version=\"3.0\">\r\n<Title>Radio</Title>\r\n");
    for (int k = 0; text.size() < kSize - 200; ++k)
        text += QStringLiteral("<!-- entry %1 -->\r\n<Entry><Title>Lesson %1</Title>"
                               "<Ref HREF=\"http://radio.example.org/lessons/%1.wma?a=1&amp;b=2\" /></Entry>\r\n")
                    .arg(k);
    return text + QStringLiteral("</ASX>\r\n");
}

void ScanAsx(benchmark::State& state, const QString& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(playListEntries(text, true));
    state.SetBytesProcessed(state.iterations() * text.size());
}

void AsxWellFormed(benchmark::State& state) { ScanAsx(state, wellFormedAsx()); }
// An "=" or a ">" at the end is enough for the scans to look for the rest of a tag.
void AsxRepeatedRefOpeners(benchmark::State& state) { ScanAsx(state, repeated(QStringLiteral("<ref"), QStringLiteral("="))); }
void AsxRepeatedRefWithoutValue(benchmark::State& state)
{
    ScanAsx(state, repeated(QStringLiteral("<ref"), QStringLiteral(" href=>")));
}
void AsxRepeatedCommentOpeners(benchmark::State& state) { ScanAsx(state, repeated(QStringLiteral("<!--"), QStringLiteral(">"))); }
void AsxReferenceLineOfSpaces(benchmark::State& state)
{
    ScanAsx(state, QStringLiteral("[Reference]\nRef1=a") + repeated(QStringLiteral(" ")) + u'b');
}
void AsxBlankLines(benchmark::State& state) { ScanAsx(state, repeated(QStringLiteral(" \n"))); }

void ResolveLocalListNamingItself(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("self.ram"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the list");
        return;
    }
    for (int k = 0; k < 160; ++k)
        file.write("self.ram\r\n");
    file.close();
    const PlayerSourceResolver resolver;
    for (auto _ : state)
        benchmark::DoNotOptimize(resolver.resolve(path));
}

BENCHMARK(AsxWellFormed)->Unit(benchmark::kMillisecond);
BENCHMARK(AsxRepeatedRefOpeners)->Unit(benchmark::kMillisecond);
BENCHMARK(AsxRepeatedRefWithoutValue)->Unit(benchmark::kMillisecond);
BENCHMARK(AsxRepeatedCommentOpeners)->Unit(benchmark::kMillisecond);
BENCHMARK(AsxReferenceLineOfSpaces)->Unit(benchmark::kMillisecond);
BENCHMARK(AsxBlankLines)->Unit(benchmark::kMillisecond);
BENCHMARK(ResolveLocalListNamingItself)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
