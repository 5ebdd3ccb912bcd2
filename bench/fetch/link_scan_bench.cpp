// Analysing a large page: the three link scans with their tips over a 2 MB page of
// Chinese text with 900 links, beside a bare search of the same text for its link
// prefixes; and a hostile page of 1 MB of "http://" and "href=" without a closing quote.
#include "fetch/link_scan.h"
#include "platform/runtime/gbk_codec.h"

#include <benchmark/benchmark.h>

namespace {

// Built once on first call and shared by the large-page analysis and the bare prefix search, so
// building it is never timed.
const QString& largePage()
{
    static const QString text = [] {
        QString page = QStringLiteral("<html><head><title>英语学习资源大全</title></head><body>\r\n");
        int link = 0;
        // The size is counted in characters, not bytes; the loop stops at the first paragraph that
        // takes the page past 2,000,000.
        while (page.size() < 2'000'000) {
            page += QStringLiteral("<p>这是第%1段课文说明，介绍本课的听力材料和阅读材料，请同学们认真学习。</p>\r\n").arg(link);
            // A link is added once the page passes link × 2000 characters, so links are spread
            // through the text; the last, number 899, is due at 1,798,000, so all 900 fit. They
            // cycle through three kinds, e.g. 0 absolute http, 1 relative, 2 ftp, 300 of each.
            if (link < 900 && page.size() > link * 2000) {
                switch (link % 3) {
                case 0: page += QStringLiteral("<a href=\"http://www.example.test/audio/lesson%1.mp3\">第%1课录音</a>\r\n").arg(link); break;
                case 1: page += QStringLiteral("<a href=\"unit%1/text.htm\">第%1单元</a>\r\n").arg(link); break;
                default: page += QStringLiteral("<a href=\"ftp://ftp.example.test/pub/%1.rm\">下载</a>\r\n").arg(link); break;
                }
                ++link;
            }
        }
        // Round-tripped through GBK so the text is what decoding the page's bytes gives.
        return gbk::decode(gbk::encode(page + QStringLiteral("</body></html>\r\n")));
    }();
    return text;
}

const QString& hostilePage()
{
    // The pattern is 14 characters, so 71,428 copies give 999,992 characters.
    static const QString text = QStringLiteral("http:// href= ").repeated(1'000'000 / 14);
    return text;
}

void analyse(const QString& source, benchmark::State& state)
{
    for (auto _ : state) {
        const auto http = linkscan::scan(source, linkscan::Kind::Http);
        const auto ftp = linkscan::scan(source, linkscan::Kind::Ftp);
        // Only the href scan is given a base address.
        const auto href = linkscan::scan(source, linkscan::Kind::Href, QStringLiteral("http://www.example.test/music/"));
        benchmark::DoNotOptimize(http.links.size() + ftp.links.size() + href.links.size());
    }
    // Counted as two bytes per QChar, so the 2,000,000-character page reports about 4 MB.
    state.SetBytesProcessed(state.iterations() * source.size() * qsizetype(sizeof(QChar)));
}

void BM_AnalyseLargePage(benchmark::State& state) { analyse(largePage(), state); }
BENCHMARK(BM_AnalyseLargePage)->Unit(benchmark::kMillisecond);

void BM_AnalyseHostilePage(benchmark::State& state) { analyse(hostilePage(), state); }
BENCHMARK(BM_AnalyseHostilePage)->Unit(benchmark::kMillisecond);

void BM_BarePrefixSearch(benchmark::State& state)
{
    const QString& source = largePage();
    for (auto _ : state) {
        qsizetype found = 0;
        for (const QString& prefix : {QStringLiteral("http://"), QStringLiteral("ftp://"), QStringLiteral("href=")}) {
            // Each search restarts one past the last match.
            for (qsizetype at = source.indexOf(prefix, 0, Qt::CaseInsensitive); at >= 0;
                 at = source.indexOf(prefix, at + 1, Qt::CaseInsensitive))
                ++found;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(state.iterations() * source.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_BarePrefixSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
