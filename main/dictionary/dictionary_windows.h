#pragma once
// The dictionary's part of the main window: the lookups from its text box and toolbar,
// the online dictionary, and the dictionary and dictation windows, each made on first use
// and kept, which the menus "Tovik字典" and "vorur" open.

#include "main/dictionary/frm_dic.h"
#include "main/dictionary/frm_readdic.h"
#include "main/window/single_window.h"

class DictionaryStore;
class Transport;
struct MainContext;

class DictionaryWindows {
public:
    DictionaryWindows(MainContext& m, DictionaryStore& store, Transport& transport);

    // "字典": looks up the selected text or the word at the caret and shows it in the
    // dictionary window; an unknown word may go to the online dictionary.
    void vorezu_dic_Click();
    // "网络字典": the online dictionary, when there is a word to look up.
    void vorezu_netdic_Click();
    // "单词搜索" of the song search button's menu: the online dictionary at once.
    void pop_menu_find_word_Click();
    void menu_dic_Click();
    void menu_ihateenglish_Click();

    // The windows, made and loaded.
    Frm_dic& dictionaryWindow();
    Frm_readdic& dictationWindow();
    SingleWindow<Frm_dic>& dic() { return dic_; }
    SingleWindow<Frm_readdic>& readdic() { return readdic_; }

private:
    // The word of steps 1 to 3 of both lookups; false when the text box is empty (said so).
    bool takeWord(QString& word);
    void nothingToLookUp(const QString& word);

    MainContext& m_;
    DictionaryStore& store_;
    DictionaryWindowServices services_;
    SingleWindow<Frm_dic> dic_;
    SingleWindow<Frm_readdic> readdic_;
};
