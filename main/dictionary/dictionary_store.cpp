#include "main/dictionary/dictionary_store.h"

#include "main/dictionary/main_dictionary_file.h"

#include "platform/dialogs.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "platform/runtime/vb_strings.h"
#include "shared/error_reporter.h"
#include "shared/shell_open.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace {

// Shows a loading text in the main window's caption and puts the old caption back on
// every way out of the load.
class CaptionNotice {
public:
    CaptionNotice(const MainCaption& caption, const QString& state) : caption_(caption)
    {
        if (caption_.read)
            saved_ = caption_.read();
        if (caption_.write)
            caption_.write(caption_.programTitle + state);
    }
    ~CaptionNotice()
    {
        if (caption_.write)
            caption_.write(saved_);
    }
    CaptionNotice(const CaptionNotice&) = delete;
    CaptionNotice& operator=(const CaptionNotice&) = delete;

private:
    const MainCaption& caption_;
    QString saved_;
};

void indexSlots(WordIndex& index, const std::vector<dic_ENTRY>& list, int count)
{
    index.clear(count);
    for (int k = 1; k <= count; ++k)
        index.add(k, list[k].word);
}

void checkListNumber(int n)
{
    if (n < 1 || n > DictionaryStore::kListNumbers)
        vb::raise(vb::kSubscriptOutOfRange);
}

void readWordListFile(const QString& path, std::vector<dic_ENTRY>& list, qint16& count)
{
    readWordListText(textfile::readText(path), list, count, DictionaryStore::kListPairs);
}

}  // namespace

DictionaryStore::DictionaryStore(ProgramFolder folder, IDialogs& dialogs, IShell& shell,
                                 const ErrorReporter& reporter, const Settings& settings, MainCaption caption)
    : mdic_LIST(kMainSlots + 1),
      wlist_LIST(kListPairs + 2),
      folder_(std::move(folder)),
      dialogs_(dialogs),
      shell_(shell),
      reporter_(reporter),
      settings_(settings),
      caption_(std::move(caption))
{
}

QString DictionaryStore::wordListName(int n)
{
    switch (n) {
    case 1: return QStringLiteral("研究生单词");
    case 2: return QStringLiteral("计算机词汇");
    case 3: return QStringLiteral("大学6级词汇");
    case 4: return QStringLiteral("tofel");
    case 5: return QStringLiteral("新感念");
    default: return {};
    }
}

// The own dictionary.

void DictionaryStore::load_main_dic()
{
    if (mdic_OK || mainLoading_)
        return;
    // The load runs to its end without yielding to the window: it takes milliseconds.
    const QScopedValueRollback<bool> busy(mainLoading_, true);
    const CaptionNotice notice(caption_, QStringLiteral("   正在装入字典2 请等待数秒！"));
    mdic_NUM = 0;
    std::fill(mdic_LIST.begin(), mdic_LIST.end(), dic_ENTRY{});
    try {
        for (int n = 1; n <= kMainFiles; ++n) {
            const QString path = folder_.path(QStringLiteral("字典/tovikdic%1.txt").arg(n));
            readMainDictionaryBytes(textfile::readBytes(path), mdic_LIST, mdic_NUM);
        }
        mdic_OK = true;
    } catch (const vb::VbError&) {
        // Silent: the dictionary counts as loaded only when every file has been read.
    }
    // The entries of a load that stopped half-way answer lookups too, until the next load.
    indexSlots(mainIndex_, mdic_LIST, mdic_NUM);
}

QString DictionaryStore::dic_find_word(const QString& word)
{
    if (!mdic_OK)
        load_main_dic();
    if (word.isEmpty())
        return {};
    if (const int k = find_main_entry(word))
        return mdic_LIST[k].meaning;
    return dic_find_in_list(word, 1);
}

int DictionaryStore::find_main_entry(const QString& word) const { return mainIndex_.first(WordIndex::folded(word)); }

bool DictionaryStore::fitsOwnDictionary(const QString& word, const QString& meaning)
{
    for (const QString& tag : {QStringLiteral("[英文]"), QStringLiteral("[意义]")}) {
        if (word.contains(tag) || meaning.contains(tag))
            return false;
    }
    return true;
}

void DictionaryStore::add_word(const QString& word, const QString& meaning)
{
    // Double quotes go in as they are: the reader finds entries by their tags alone.
    textfile::appendText(folder_.path(QStringLiteral("字典/tovikdic29.txt")),
                         QStringLiteral("\"[英文]") + word + QStringLiteral("\r\n\"\r\n\"[意义]") + meaning +
                             QStringLiteral("\r\n\"\r\n"));
    if (mdic_NUM < kMainSlots) {
        ++mdic_NUM;
        mdic_LIST[mdic_NUM] = dic_ENTRY{word, meaning};
        mainIndex_.add(mdic_NUM, word);
    }
}

// The word lists.

void DictionaryStore::load_word_list(int n)
{
    checkListNumber(n);
    if (wlist_STATE[n] != 0 || listLoading_)
        return;
    const QString name = wordListName(n);

    // The list is built apart and replaces the one in memory only when it read whole, so
    // a failed list never leaves another list's lookups answering from half a file.
    std::vector<dic_ENTRY> list(kListPairs + 2);
    qint16 count = 0;
    bool failed = false;
    QString failure;
    {
        const QScopedValueRollback<bool> busy(listLoading_, true);
        const CaptionNotice notice(caption_, QStringLiteral("   正在装入字典1 请等待！"));
        try {
            if (name.isEmpty())
                vb::raise(vb::kFileNotFound);
            readWordListFile(folder_.path(QStringLiteral("字典/") + name + QStringLiteral(".txt")), list, count);
            if (n == 1)
                readWordListFile(folder_.path(QStringLiteral("字典/研究生单词追加.txt")), list, count);
        } catch (const vb::VbError& e) {
            failed = true;
            failure = e.description();
        }
    }
    if (failed) {
        // Marked failed before the box opens: lookups made while it is open (the reading
        // loop's ticks) answer "" at once instead of loading again behind it.
        wlist_STATE[n] = 2;
        dialogs_.messageBox(QStringLiteral("字典不能正确打开") + name + failure, MsgButtons::Ok, MsgIcon::None);
        return;
    }
    wlist_LIST.swap(list);
    indexSlots(listIndex_, wlist_LIST, count);
    for (int k = 1; k <= 5; ++k)
        wlist_STATE[k] = 0;
    wlist_STATE[n] = 1;
    wlist_NUM = static_cast<qint16>(count + 1);
}

QString DictionaryStore::dic_find_in_list(const QString& word, int n)
{
    try {
        checkListNumber(n);
        if (wlist_STATE[n] == 2)
            return {};
        const QString lowered = WordIndex::folded(vb::trimSpaces(word));
        if (lowered.isEmpty())
            return {};
        const QChar first = lowered[0].toUpper();
        if (first < u'A' || first > u'Z')
            return {};
        if (wlist_STATE[n] == 0)
            load_word_list(n);
        // Not in memory: it failed, or a load of another list is running.
        if (wlist_STATE[n] != 1)
            return {};
        if (const int k = listIndex_.first(lowered))
            return wlist_LIST[k].meaning;
    } catch (const vb::VbError&) {
    }
    return {};
}

// Messages and the online dictionary.

void DictionaryStore::dic_no_TTS() const
{
    reporter_.guarded(1, QString(), [this] {
        dialogs_.messageBox(QStringLiteral("系统没有安装TTS驱动器，无法读文本。"), MsgButtons::Ok, MsgIcon::Critical);
    });
}

void DictionaryStore::open_net_dic() const
{
    netnetopen_FILEpageIE(shell_, dialogs_, reporter_, settings_.get(Setting::OnlineDictionary));
}
