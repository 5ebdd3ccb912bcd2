// Reading a large record file (a word list of 7000 entries, repeated) as the programs
// do: the text files' decoding (here GBK) plus field parsing, beside a bare iconv decode
// of the same bytes; and the same list saved as UTF-8.
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/text_encoding.h"

#include <benchmark/benchmark.h>
#include <iconv.h>
#include <vector>

namespace {

// Builds 70,000 records of two strings each; the second string holds Chinese text, commas and
// quote characters, so decoding and parsing meet multi-byte and quoted content.
QString wordListText()
{
    records::RecordWriter w;
    for (int i = 0; i < 70000; ++i) {
        w.writeString(QStringLiteral("word%1").arg(i));
        w.writeString(QStringLiteral("n. 单词，词语；第%1条释义, with \"quotes\"").arg(i));
        w.endRecord();
    }
    return w.text();
}

const QByteArray& wordList()
{
    // This is a function-local static, encoded on first use and shared by the later calls, so
    // encoding stays out of the timed loops.
    static const QByteArray bytes = gbk::encode(wordListText());
    return bytes;
}

const QByteArray& utf8WordList()
{
    // It goes through the same decodeAndParse as the GBK bytes, so the two runs differ only in the
    // encoding of their input.
    static const QByteArray bytes = wordListText().toUtf8();
    return bytes;
}

void decodeAndParse(benchmark::State& state, const QByteArray& bytes)
{
    for (auto _ : state) {
        // Each iteration decodes and parses from scratch. The two readString calls per pass match
        // the two strings written per record.
        records::RecordReader r(textfile::decode(bytes));
        qsizetype chars = 0;
        while (!r.atEnd()) {
            chars += r.readString().size();
            chars += r.readString().size();
        }
        benchmark::DoNotOptimize(chars);
    }
    // Throughput is counted per input byte, so runs whose byte sizes differ compare in bytes per
    // second.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_DecodeAndParseRecords(benchmark::State& state) { decodeAndParse(state, wordList()); }
BENCHMARK(BM_DecodeAndParseRecords)->Unit(benchmark::kMillisecond);

void BM_DecodeAndParseUtf8Records(benchmark::State& state) { decodeAndParse(state, utf8WordList()); }
BENCHMARK(BM_DecodeAndParseUtf8Records)->Unit(benchmark::kMillisecond);

void BM_GbkDecodeOnly(benchmark::State& state)
{
    const QByteArray& bytes = wordList();
    for (auto _ : state)
        benchmark::DoNotOptimize(gbk::decode(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_GbkDecodeOnly)->Unit(benchmark::kMillisecond);

void BM_BareIconvDecode(benchmark::State& state)
{
    const QByteArray& bytes = wordList();
    // A GBK character of one or two bytes becomes two bytes in UTF-16LE, so twice the input plus
    // slack holds the output.
    std::vector<char> out(bytes.size() * 2 + 16);
    iconv_t cd = iconv_open("UTF-16LE", "GBK");
    for (auto _ : state) {
        char* in = const_cast<char*>(bytes.constData());
        size_t inLeft = bytes.size();
        char* o = out.data();
        size_t outLeft = out.size();
        // Resets the conversion state so every iteration starts from the initial state.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        iconv(cd, &in, &inLeft, &o, &outLeft);
        benchmark::DoNotOptimize(o);
    }
    iconv_close(cd);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_BareIconvDecode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
