// Command grammars of the shapes that once froze the program: chains of rules each
// referring 2, 10 or 40 times to the next, plain and wrapped in optional parts or lists.
// Loading: the file read and checked (what the recognition window waits for), beside the
// shipped grammar; the decoder taking the largest grammars the check lets through, beside
// the shipped grammar. Matching 100 words, beside a rule that says the same 100 words one
// by one, and on the largest grammars loading lets through. Each run reports its time as a
// ratio to the first run of its group (the shipped grammar, the words in a row) and the
// peak memory it added (MB), measured in a child process.
#include "platform/sphinx/command_grammar.h"
#include "platform/sphinx/jsgf_expansion.h"
#include "platform/sphinx/jsgf_writer.h"
#include "platform/sphinx/phrase_matcher.h"
#include "platform/sphinx/sphinx_decoder.h"
#include "platform/sphinx/sphinx_recognizer.h"
#include "platform/runtime/vb_error.h"
#include "tests/support/chain_grammars.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray shippedGrammar()
{
    QFile f(QStringLiteral(TOVIK_SOURCE_DIR "/data/content/配置/sol.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray ruleOf(const QByteArray& content)
{
    return "<GRAMMAR><RULE NAME=\"a\" TOPLEVEL=\"ACTIVE\">" + content + "</RULE></GRAMMAR>";
}

long statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// The peak resident memory that `work` adds, in MB, run once in a child process.
double peakMegabytes(const std::function<void()>& work)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");  // the peak starts again from here
        reset.close();
        const long before = statusKb("VmRSS:");
        work();
        const double added = double(statusKb("VmHWM:") - before) / 1024.0;
        (void)!write(fds[1], &added, sizeof added);
        _exit(0);
    }
    close(fds[1]);
    double added = -1;
    (void)!read(fds[0], &added, sizeof added);
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return added;
}

using Clock = std::chrono::steady_clock;

// Times one group's runs against its first, the baseline (the library calls each run more
// than once; the last call is the one it reports).
struct Group {
    double baseline = 0;  // seconds per iteration

    void report(benchmark::State& state, Clock::duration spent, bool isBaseline)
    {
        const double each =
            std::chrono::duration<double>(spent).count() / double(std::max<int64_t>(1, state.iterations()));
        if (isBaseline)
            baseline = each;
        state.counters["ratio"] = each / baseline;
    }
};

Group checks, takes, matches;

// --- loading: the file read and checked --------------------------------------------------

void Check(benchmark::State& state, const QByteArray& xml, bool baseline = false)
{
    bool refused = false;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        try {
            checkJsgfExpansion(parseCommandGrammar(xml));
            refused = false;
        } catch (const vb::VbError&) {
            refused = true;
        }
    }
    checks.report(state, Clock::now() - start, baseline);
    state.SetLabel(refused ? "refused" : "accepted");
}

void CheckShippedGrammar(benchmark::State& s) { Check(s, shippedGrammar(), true); }
void CheckChain10x2(benchmark::State& s) { Check(s, chainGrammar(10, 2)); }
void CheckChain11x2(benchmark::State& s) { Check(s, chainGrammar(11, 2)); }
void CheckChain16x2(benchmark::State& s) { Check(s, chainGrammar(16, 2)); }
void CheckChain30x10(benchmark::State& s) { Check(s, chainGrammar(30, 10)); }
void CheckChain30x40(benchmark::State& s) { Check(s, chainGrammar(30, 40)); }
void CheckOptionalChain16x2(benchmark::State& s) { Check(s, chainGrammar(16, 2, ChainWrap::Optional)); }
void CheckListChain16x2(benchmark::State& s) { Check(s, chainGrammar(16, 2, ChainWrap::List)); }

BENCHMARK(CheckShippedGrammar)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckChain10x2)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckChain11x2)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckChain16x2)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckChain30x10)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckChain30x40)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckOptionalChain16x2)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckListChain16x2)->Unit(benchmark::kMillisecond);

// --- loading: the decoder taking what the check lets through --------------------------------

SphinxDecoder& decoder()
{
    static SphinxDecoder* d = [] {
        auto* made = new SphinxDecoder(SphinxOptions().modelFolder, -17.0, {}, [](int, const RecoEvent&, double) {});
        made->loadModel();
        return made;
    }();
    return *d;
}

void Take(benchmark::State& state, const QByteArray& xml, bool baseline = false)
{
    auto grammar = [&xml] {
        auto loaded = std::make_shared<LoadedGrammar>();
        loaded->grammar = parseCommandGrammar(xml);
        checkJsgfExpansion(loaded->grammar);
        loaded->jsgf = toJsgf(loaded->grammar);
        return loaded;
    };
    try {
        grammar();
    } catch (const vb::VbError& e) {
        state.SkipWithError(e.description().toStdString().c_str());
        return;
    }
    SphinxDecoder& d = decoder();
    QString failure;
    Clock::duration spent{};
    for (auto _ : state) {
        state.PauseTiming();
        auto loaded = grammar();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        failure = d.takeGrammar(loaded);
        spent += Clock::now() - start;
    }
    takes.report(state, spent, baseline);
    if (!failure.isEmpty())
        state.SkipWithError(failure.toStdString().c_str());
    state.counters["peak_MB"] = peakMegabytes([&] { d.takeGrammar(grammar()); });
}

// Distinct words of the dictionary, so that none is found twice.
QByteArray dictionaryWords(int count)
{
    QFile f(SphinxModelFiles(SphinxOptions().modelFolder).dictionary);
    QByteArray words;
    int n = 0;
    if (f.open(QIODevice::ReadOnly)) {
        while (n < count && !f.atEnd()) {
            const QByteArray word = f.readLine().split(' ').first();
            if (!word.isEmpty() && !word.contains('(') && !word.contains('\'') && word.at(0) >= 'a' && word.at(0) <= 'z') {
                words += word + ' ';
                ++n;
            }
        }
    }
    return words;
}

void TakeShippedGrammar(benchmark::State& s) { Take(s, shippedGrammar(), true); }
void TakeChain10x2(benchmark::State& s) { Take(s, chainGrammar(10, 2)); }
void TakeOptionalChain6x2(benchmark::State& s) { Take(s, chainGrammar(6, 2, ChainWrap::Optional)); }
void Take1999DistinctWords(benchmark::State& s) { Take(s, ruleOf(dictionaryWords(1999))); }
void Take150OptionalWords(benchmark::State& s) { Take(s, ruleOf(QByteArray("<O>go</O>").repeated(150))); }

BENCHMARK(TakeShippedGrammar)->Unit(benchmark::kMillisecond);
BENCHMARK(TakeChain10x2)->Unit(benchmark::kMillisecond);
BENCHMARK(TakeOptionalChain6x2)->Unit(benchmark::kMillisecond);
BENCHMARK(Take1999DistinctWords)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Take150OptionalWords)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- matching 100 words --------------------------------------------------------------------

void Match(benchmark::State& state, const QByteArray& xml, bool baseline = false)
{
    const CommandGrammar g = parseCommandGrammar(xml);
    const QStringList said(kMaxMatchedWords, QStringLiteral("a"));
    bool matched = false;
    const Clock::time_point start = Clock::now();
    for (auto _ : state)
        matched = matchPhrase(g, said).has_value();
    matches.report(state, Clock::now() - start, baseline);
    state.SetLabel(matched ? "matched" : "no match");
    state.counters["peak_MB"] = peakMegabytes([&] { benchmark::DoNotOptimize(matchPhrase(g, said)); });
}

void MatchHundredWordsInARow(benchmark::State& s) { Match(s, ruleOf(QByteArray("a ").repeated(100)), true); }
void MatchChain25x2(benchmark::State& s) { Match(s, chainGrammar(25, 2)); }
void MatchChain30x10(benchmark::State& s) { Match(s, chainGrammar(30, 10)); }
void MatchChain30x40(benchmark::State& s) { Match(s, chainGrammar(30, 40)); }
void MatchOptionalChain25x2(benchmark::State& s) { Match(s, chainGrammar(25, 2, ChainWrap::Optional)); }
void MatchOptionalChain30x40(benchmark::State& s) { Match(s, chainGrammar(30, 40, ChainWrap::Optional)); }
void MatchListChain25x2(benchmark::State& s) { Match(s, chainGrammar(25, 2, ChainWrap::List)); }
void MatchListChain30x40(benchmark::State& s) { Match(s, chainGrammar(30, 40, ChainWrap::List)); }
// Among the largest that loading lets through.
void MatchChain10x2(benchmark::State& s) { Match(s, chainGrammar(10, 2)); }
void MatchOptionalChain6x2(benchmark::State& s) { Match(s, chainGrammar(6, 2, ChainWrap::Optional)); }
void Match150OptionalWords(benchmark::State& s) { Match(s, ruleOf(QByteArray("<O>a</O>").repeated(150))); }

BENCHMARK(MatchHundredWordsInARow)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchChain25x2)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchChain30x10)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchChain30x40)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchOptionalChain25x2)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchOptionalChain30x40)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchListChain25x2)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchListChain30x40)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchChain10x2)->Unit(benchmark::kMillisecond);
BENCHMARK(MatchOptionalChain6x2)->Unit(benchmark::kMillisecond);
BENCHMARK(Match150OptionalWords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
