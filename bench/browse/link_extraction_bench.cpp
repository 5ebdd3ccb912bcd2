// Link extraction from a 2 MiB GBK page, the way the page-link fetch runs it: the page's
// bytes decoded, then scanned by each extractor. Beside it, the decode alone.
#include "main/browse/link_extraction.h"
#include "platform/http.h"
#include "platform/runtime/gbk_codec.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kPageBytes = 2 * 1024 * 1024;

// A song site's list page: 450 song rows, each with a link to an MP3 and a link to its
// page, and Chinese text with markup between them.
const QByteArray& songPage()
{
    static const QByteArray bytes = [] {
        QString text = QStringLiteral("<html><head><meta charset=\"gbk\"><title>经典老歌</title></head><body><table>\r\n");
        const QByteArray head = gbk::encode(text);
        const int rows = 450;
        const qsizetype perRow = (kPageBytes - head.size()) / rows;
        QByteArray out = head;
        for (int i = 0; i < rows; ++i) {
            QString row = QStringLiteral(
                              "<tr><td class=\"song\"><a href=\"http://music.example.cn/album/%1/song%1.mp3\">月亮代表我的心 第%1首</a>"
                              "</td><td>歌手：经典合唱团 专辑：怀旧金曲 <a href=\"/lyric/%1.html\">歌词</a></td></tr>\r\n")
                              .arg(i);
            QByteArray block = gbk::encode(row);
            const QByteArray filler = gbk::encode(QStringLiteral("<p>这首歌讲的是一个很长的故事，听了让人想起过去的日子。</p>\r\n"));
            while (block.size() + filler.size() <= perRow)
                block += filler;
            out += block;
        }
        out += "</table></body></html>";
        return out;
    }();
    return bytes;
}

void BM_DecodePage(benchmark::State& state)
{
    const QByteArray& bytes = songPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeFetchedText(bytes, QString()));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodePage)->Unit(benchmark::kMillisecond);

void BM_ExtractLinks(benchmark::State& state)
{
    const auto kind = static_cast<links::Extractor>(state.range(0));
    const QByteArray& bytes = songPage();
    qsizetype found = 0;
    for (auto _ : state) {
        const links::Extraction x = links::extractLinks(decodeFetchedText(bytes, QString()), kind, [] { return false; });
        found = x.entries.size();
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["entries"] = static_cast<double>(found);
}
BENCHMARK(BM_ExtractLinks)
    ->Arg(int(links::Extractor::Media))
    ->Arg(int(links::Extractor::Href))
    ->Arg(int(links::Extractor::Address))
    ->ArgName("extractor")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
