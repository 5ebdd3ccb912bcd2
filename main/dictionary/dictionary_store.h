#pragma once
// The main program's store of English words with their Chinese meanings: the own
// dictionary ("字典/tovikdic1.txt" .. "tovikdic29.txt", loaded whole once per run) and
// one word list at a time (numbered vocabulary files of word/meaning records).
// Everything runs on the user-interface thread.

#include "main/dictionary/dictionary_types.h"
#include "main/dictionary/word_index.h"
#include "platform/runtime/program_folder.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class ErrorReporter;
class IDialogs;
class IShell;
class Settings;

// How the loaders reach the main window's caption, which tells the user that a load runs.
struct MainCaption {
    std::function<QString()> read;
    std::function<void(const QString&)> write;
    QString programTitle;  // "Tovik(Ver5.89)"
};

class DictionaryStore {
public:
    static constexpr int kMainSlots = 7000;  // entries of the own dictionary
    static constexpr int kMainFiles = 29;    // file 29 receives the user's additions
    static constexpr int kListPairs = 7000;  // pairs of a word list
    static constexpr int kListNumbers = 10;  // lists 1..5 have files; 6..10 only a state

    DictionaryStore(ProgramFolder folder, IDialogs& dialogs, IShell& shell, const ErrorReporter& reporter,
                    const Settings& settings, MainCaption caption);

    // Loads the 29 dictionary files unless that was done. A missing or malformed file
    // ends the load silently: what was read so far stays, mdic_OK stays false and the
    // next use loads again from file 1.
    void load_main_dic();
    // The meaning of the first dictionary entry equal to the word ignoring case, else
    // the meaning from word list 1; "" for an empty word. Loads the dictionary first.
    QString dic_find_word(const QString& word);
    // The first entry of the dictionary in memory equal to the word ignoring case; 0
    // when there is none. Loads nothing.
    int find_main_entry(const QString& word) const;
    // Whether the dictionary in memory has an entry of exactly this word, case and all.
    bool has_exact_word(const QString& word) const { return mainIndex_.hasExact(word); }

    // Appends an entry to the user's own file "字典/tovikdic29.txt" (made when missing)
    // and, while there is a free slot, to the dictionary in memory. The file is only ever
    // appended to. A word or meaning holding a record tag would split the entry when the
    // file is read again: the caller refuses it first (fitsOwnDictionary).
    void add_word(const QString& word, const QString& meaning);
    static bool fitsOwnDictionary(const QString& word, const QString& meaning);

    // Loads list n (1..10) into wlist_LIST unless its state is "loaded" or "failed".
    // A failure shows "字典不能正确打开" + the list name + the error's description and
    // marks the list failed; the list that was in memory stays as it was.
    void load_word_list(int n);
    // The meaning of the first pair of list n whose word equals the trimmed word
    // ignoring case; "" when the list failed, or for a word that does not start with a
    // Latin letter (the list is then not loaded), or when nothing matches.
    QString dic_find_in_list(const QString& word, int n);

    // The English example sentences of a meaning text: Western runs longer than 15
    // characters, at most 20, cleaned by dic_cut_head; `count` receives how many.
    static dic_CUT dic_cut_words(const QString& text, qint16& count);
    // Strips leading separators and one leading bracket group from a sentence, moving
    // its start and length with the text.
    static void dic_cut_head(QString& text, qint16& start, qint16& length);

    // The answer to a speech command when no speech engine is usable.
    void dic_no_TTS() const;
    // Opens the online dictionary's home page; the word itself is never passed.
    void open_net_dic() const;

    // The own dictionary: slots 1..7000 (slot 0 unused), mdic_NUM of them filled. Only
    // the loader and add_word change them, which keeps the lookup index current.
    std::vector<dic_ENTRY> mdic_LIST;
    qint16 mdic_NUM = 0;
    bool mdic_OK = false;

    // The word list in memory: slots 1..7000 for the pairs and slot 7001, which always
    // stays empty; wlist_NUM is one more than the pairs of the last successful load, so
    // readers that run up to wlist_NUM land on an empty slot, never beyond the list.
    // Only the loader changes them.
    std::vector<dic_ENTRY> wlist_LIST;
    qint16 wlist_NUM = 0;
    // Per list number 1..10 (slot 0 unused): 0 not loaded, 1 in memory, 2 failed.
    std::array<qint16, kListNumbers + 1> wlist_STATE{};

    // The file name of list n without ".txt" ("研究生单词", ...); "" for 6..10.
    static QString wordListName(int n);

private:
    ProgramFolder folder_;
    IDialogs& dialogs_;
    IShell& shell_;
    const ErrorReporter& reporter_;
    const Settings& settings_;
    MainCaption caption_;
    WordIndex mainIndex_;  // slots 1..mdic_NUM
    WordIndex listIndex_;  // the pairs of wlist_LIST
    // A load never starts inside another load of the same store (a modal box or a
    // caption update could otherwise lead back into it).
    bool mainLoading_ = false;
    bool listLoading_ = false;
};
