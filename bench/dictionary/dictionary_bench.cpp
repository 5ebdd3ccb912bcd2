// Loading the own dictionary (29 files, 7000 entries) and looking words up, beside a
// bare GBK decode of the same files and the parts of the load; one dictionary file read from its bytes, well-formed
// and with thousands of meanings behind its last word; single lookups through the index
// beside a scan of every slot; the Add Word Next that passes over a whole list of words
// the dictionary already has.
#include "main/dictionary/add_word_cycle.h"
#include "main/dictionary/dictionary_store.h"
#include "main/dictionary/main_dictionary_file.h"
#include "main/dictionary/word_index.h"
#include "platform/dialogs.h"
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text_encoding.h"
#include "platform/runtime/text_file.h"
#include "platform/shell.h"
#include "shared/error_reporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iconv.h>
#include <vector>

namespace {

constexpr int kEntries = 7000;
constexpr int kLookups = 10000;

// Nothing in these runs asks for a box or the shell.
class NoDialogs : public IDialogs {
public:
    MsgResult messageBox(const QString&, MsgButtons, MsgIcon, const QString&) override { return MsgResult::Ok; }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(const FileDialogRequest&) override { return {}; }
    QStringList openFiles(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};
class NoShell : public IShell {
public:
    ShellResult open(const QString&) override { return ShellResult::Refused; }
    bool startProgram(const QString&) override { return false; }
};

QString wordOf(int k) { return QStringLiteral("word%1").arg(k); }

// 7000 entries spread over the 29 files, every tenth with an example sentence, and a
// word list 1 of the same words.
struct GeneratedDictionary {
    QTemporaryDir dir;
    std::vector<QString> files;

    GeneratedDictionary()
    {
        QDir(dir.path()).mkpath(QStringLiteral("字典"));
        std::vector<QString> texts(DictionaryStore::kMainFiles);
        QString list;
        for (int k = 1; k <= kEntries; ++k) {
            QString meaning = QStringLiteral("n. 第%1个单词的意义；词语").arg(k);
            if (k % 10 == 0)
                meaning += QStringLiteral("\r\nThis is the example sentence of entry %1.\r\n这是例句。").arg(k);
            texts[(k - 1) * DictionaryStore::kMainFiles / kEntries] +=
                QStringLiteral("\"[英文]") + wordOf(k) + QStringLiteral("\r\n\"\r\n\"[意义]") + meaning +
                QStringLiteral("\r\n\"\r\n");
            list += u'"' + wordOf(k) + QStringLiteral("\",\"n. 单词%1\"\r\n").arg(k);
        }
        for (int n = 1; n <= DictionaryStore::kMainFiles; ++n) {
            files.push_back(write(QStringLiteral("字典/tovikdic%1.txt").arg(n), texts[n - 1]));
        }
        write(QStringLiteral("字典/研究生单词.txt"), list);
        write(QStringLiteral("字典/研究生单词追加.txt"), QString());
    }

    QString write(const QString& relative, const QString& text) const
    {
        const QString path = dir.path() + u'/' + relative;
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(gbk::encode(text));
        return path;
    }
};

const GeneratedDictionary& generated()
{
    static const GeneratedDictionary g;
    return g;
}

struct Store {
    NoDialogs dialogs;
    NoShell shell;
    ErrorReporter reporter{dialogs, nullptr};
    ProgramFolder folder{generated().dir.path()};
    Settings settings{folder};
    DictionaryStore store{folder, dialogs, shell, reporter, settings, MainCaption{nullptr, nullptr, QString()}};
};

void BM_LoadMainDictionary(benchmark::State& state)
{
    for (auto _ : state) {
        Store s;
        s.store.load_main_dic();
        if (!s.store.mdic_OK || s.store.mdic_NUM != kEntries)
            state.SkipWithError("the dictionary did not load whole");
    }
}
BENCHMARK(BM_LoadMainDictionary)->Unit(benchmark::kMillisecond);

// The 29 files read and decoded with iconv, nothing else.
void BM_BareGbkDecodeOfTheFiles(benchmark::State& state)
{
    std::vector<char> out;
    iconv_t cd = iconv_open("UTF-16LE", "GBK");
    for (auto _ : state) {
        for (const QString& path : generated().files) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            QByteArray bytes = f.readAll();
            out.resize(static_cast<size_t>(bytes.size()) * 2 + 16);
            char* in = bytes.data();
            size_t inLeft = static_cast<size_t>(bytes.size());
            char* o = out.data();
            size_t outLeft = out.size();
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            iconv(cd, &in, &inLeft, &o, &outLeft);
            benchmark::DoNotOptimize(o);
        }
    }
    iconv_close(cd);
}
BENCHMARK(BM_BareGbkDecodeOfTheFiles)->Unit(benchmark::kMillisecond);

// The parts of the load: the 29 files read and decoded as the programs read text files
// (which also decides between UTF-8 and GBK), and the index of the 7000 words built.
void BM_ReadAndDecodeTheFilesAsTextFiles(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& path : generated().files)
            benchmark::DoNotOptimize(textfile::decode(textfile::readBytes(path)));
    }
}
BENCHMARK(BM_ReadAndDecodeTheFilesAsTextFiles)->Unit(benchmark::kMillisecond);

void BM_IndexTheWords(benchmark::State& state)
{
    std::vector<QString> words;
    for (int k = 1; k <= kEntries; ++k)
        words.push_back(wordOf(k));
    for (auto _ : state) {
        WordIndex index;
        index.clear(kEntries);
        for (int k = 1; k <= kEntries; ++k)
            index.add(k, words[static_cast<size_t>(k - 1)]);
        benchmark::DoNotOptimize(index.first(words.back()));
    }
}
BENCHMARK(BM_IndexTheWords)->Unit(benchmark::kMillisecond);

// One file of 7000 entries, beside a file of the same meanings where only the first has a
// word record; entry_chars / file_chars shows that the entries hold no more than the file.
void BM_ReadOneDictionaryFile(benchmark::State& state)
{
    const bool wordless = state.range(0) == 1;
    QString text;
    for (int k = 1; k <= kEntries; ++k) {
        if (!wordless || k == 1)
            text += QStringLiteral("\"[英文]") + wordOf(k) + QStringLiteral("\r\n\"\r\n");
        text += QStringLiteral("\"[意义]n. 第%1个单词的意义；词语\r\nAn example sentence.\r\n\"\r\n").arg(k);
    }
    const QByteArray bytes = gbk::encode(text);
    std::vector<dic_ENTRY> list(DictionaryStore::kMainSlots + 1);
    qsizetype held = 0;
    for (auto _ : state) {
        qint16 count = 0;
        readMainDictionaryBytes(bytes, list, count);
        held = 0;
        for (int k = 1; k <= count; ++k)
            held += list[k].word.size() + list[k].meaning.size();
        if (count != kEntries)
            state.SkipWithError("not every entry was read");
    }
    state.SetLabel(wordless ? "meanings without words" : "well-formed");
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["file_chars"] = static_cast<double>(text.size());
    state.counters["entry_chars"] = static_cast<double>(held);
}
BENCHMARK(BM_ReadOneDictionaryFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 10,000 lookups spread over the whole dictionary; every fifth word is missing from it
// and goes on to word list 1, as a word of a lesson text may.
void BM_TenThousandLookups(benchmark::State& state)
{
    Store s;
    s.store.load_main_dic();
    s.store.load_word_list(1);
    std::vector<QString> words;
    for (int k = 0; k < kLookups; ++k)
        words.push_back(k % 5 == 0 ? QStringLiteral("Missing%1").arg(k) : wordOf(1 + (k * 7919) % kEntries).toUpper());
    for (auto _ : state) {
        qsizetype found = 0;
        for (const QString& w : words)
            found += s.store.dic_find_word(w).size();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_TenThousandLookups)->Unit(benchmark::kMillisecond);

// A loaded store, kept across the runs of the lookup benchmarks.
Store& loadedStore()
{
    static Store* s = [] {
        auto* store = new Store;
        store->store.load_main_dic();
        store->store.load_word_list(1);
        return store;
    }();
    return *s;
}

// Words spread over the dictionary, as a lesson's words are looked up.
std::vector<QString> spreadWords(bool present)
{
    std::vector<QString> words;
    for (int k = 0; k < 1000; ++k)
        words.push_back(present ? wordOf(1 + (k * 7919) % kEntries).toUpper() : QStringLiteral("Missing%1").arg(k));
    return words;
}

// One lookup of a word of the dictionary (range 0) or of a word it lacks, which goes on
// to word list 1 (range 1).
void BM_OneLookup(benchmark::State& state)
{
    DictionaryStore& store = loadedStore().store;
    const std::vector<QString> words = spreadWords(state.range(0) == 0);
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.dic_find_word(words[k]));
        k = (k + 1) % words.size();
    }
    state.SetLabel(state.range(0) == 0 ? "in the dictionary" : "missing: on to word list 1");
}
BENCHMARK(BM_OneLookup)->Arg(0)->Arg(1);

// The same lookups as a scan of every slot of both stores, which is what the index saves.
void BM_OneLookupByScanningEverySlot(benchmark::State& state)
{
    const DictionaryStore& store = loadedStore().store;
    const std::vector<QString> words = spreadWords(state.range(0) == 0);
    // Compared in place, character by character, as a scan does it at its fastest.
    auto equalsLowered = [](const QString& word, const QString& lowered) {
        if (word.size() != lowered.size())
            return false;
        for (qsizetype c = 0; c < word.size(); ++c) {
            if (word[c] != lowered[c] && word[c].toLower() != lowered[c])
                return false;
        }
        return true;
    };
    auto scan = [&](const std::vector<dic_ENTRY>& list, int count, const QString& lowered) -> QString {
        for (int i = 1; i <= count; ++i) {
            if (equalsLowered(list[static_cast<size_t>(i)].word, lowered))
                return list[static_cast<size_t>(i)].meaning;
        }
        return {};
    };
    size_t k = 0;
    for (auto _ : state) {
        const QString lowered = words[k].toLower();
        QString meaning = scan(store.mdic_LIST, store.mdic_NUM, lowered);
        if (meaning.isEmpty())
            meaning = scan(store.wlist_LIST, store.wlist_NUM, lowered);
        benchmark::DoNotOptimize(meaning);
        k = (k + 1) % words.size();
    }
    state.SetLabel(state.range(0) == 0 ? "in the dictionary" : "missing: on to word list 1");
}
BENCHMARK(BM_OneLookupByScanningEverySlot)->Arg(0)->Arg(1);

// Add Word's Next from the list's first word when the dictionary has every word of the
// list: it passes over them all and answers "NO NEXT!".
void BM_AddWordNextOverAWholeList(benchmark::State& state)
{
    const DictionaryStore& store = loadedStore().store;
    for (auto _ : state) {
        qint16 add_NOW = 1;
        if (nextWordToAdd(store, add_NOW))
            state.SkipWithError("a word of the list is missing from the dictionary");
        benchmark::DoNotOptimize(add_NOW);
    }
    state.counters["words_passed"] = static_cast<double>(std::min(store.wlist_NUM, store.mdic_NUM) - 1);
}
BENCHMARK(BM_AddWordNextOverAWholeList)->Unit(benchmark::kMicrosecond);

// The same Next with the exact-case test made by scanning the dictionary for each word.
void BM_AddWordNextOverAWholeListByScanning(benchmark::State& state)
{
    const DictionaryStore& store = loadedStore().store;
    for (auto _ : state) {
        const int end = std::min(store.wlist_NUM, store.mdic_NUM);
        int add_NOW = 1;
        while (++add_NOW < end) {
            const QString& word = store.wlist_LIST[static_cast<size_t>(add_NOW)].word;
            bool present = false;
            for (int i = 1; i <= store.mdic_NUM && !present; ++i)
                present = store.mdic_LIST[static_cast<size_t>(i)].word == word;
            if (!present)
                break;
        }
        benchmark::DoNotOptimize(add_NOW);
    }
}
BENCHMARK(BM_AddWordNextOverAWholeListByScanning)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
