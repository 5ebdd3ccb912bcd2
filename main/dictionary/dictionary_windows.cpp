/*
 * Routes the main window's dictionary commands. The two lookups take a word from the main text box
 * and look it up in the store or hand it to the online dictionary. The two windows come from
 * SingleWindow factories that share one bundle of services, and they are loaded each time they are
 * fetched.
 */
#include "main/dictionary/dictionary_windows.h"

#include "main/dictionary/dictionary_store.h"
#include "main/dictionary/lookup_word.h"
#include "main/follow/transport.h"
#include "main/program/context.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/rich_text_box.h"

// services_ is declared before the windows, so it is filled before either factory can run.
DictionaryWindows::DictionaryWindows(MainContext& m, DictionaryStore& store, Transport& transport)
    : m_(m),
      store_(store),
      services_{m.g, store, m.voices, m.dialogs, m.shell, m.random, m.reporter, m.settings, m.folder},
      dic_([this] { return std::make_unique<Frm_dic>(services_); },
           [&transport](Frm_dic& w) {
               // When this window's reading plan starts, the transport's net_stop_play is called.
               QObject::connect(&w, &Frm_dic::readingPlanStarted, &w, [&transport] { transport.net_stop_play(5); });
           }),
      readdic_([this] { return std::make_unique<Frm_readdic>(services_); })
{
}

Frm_dic& DictionaryWindows::dictionaryWindow()
{
    // Form_Load returns at once on a loaded window, so fetching the window again costs nothing
    // more.
    Frm_dic& w = dic_.instance();
    w.Form_Load();
    return w;
}

Frm_readdic& DictionaryWindows::dictationWindow()
{
    Frm_readdic& w = readdic_.instance();
    w.Form_Load();
    return w;
}

void DictionaryWindows::menu_dic_Click()
{
    dictionaryWindow();
    dic_.show();
}

void DictionaryWindows::menu_ihateenglish_Click()
{
    dictationWindow();
    readdic_.show();
}

bool DictionaryWindows::takeWord(QString& word)
{
    const RichTextBox& box = *m_.ui.rtfTEXT;
    const QString text = box.text();
    if (text.isEmpty()) {
        m_.dialogs.messageBox(QStringLiteral("查个屁！"));
        return false;
    }
    // The word comes from the selection or from the caret position in the text box.
    word = wordForLookup(text, box.selStart(), box.selLength(), box.selText());
    return true;
}

void DictionaryWindows::nothingToLookUp(const QString& word)
{
    m_.dialogs.messageBox(word + QStringLiteral("\r\n\r\n空空如也！"));
}

void DictionaryWindows::vorezu_dic_Click()
{
    try {
        QString word;
        if (!takeWord(word))
            return;
        // The lookup runs, loading the dictionary when needed, before an empty word is reported.
        const QString meaning = store_.dic_find_word(word);
        if (word.isEmpty()) {
            nothingToLookUp(word);
            return;
        }
        if (meaning.isEmpty()) {
            // Yes opens the online dictionary's home page; the word is not passed on.
            if (m_.dialogs.messageBox(word + QStringLiteral("\r\n\r\n我智力低下，不认识！\r\n\r\n按（是）到网上字典去查"),
                                      MsgButtons::YesNo) == MsgResult::Yes)
                store_.open_net_dic();
            return;
        }
        dictionaryWindow().showLookup(word, meaning);
        dic_.show();
    } catch (const vb::VbError&) {
        m_.dialogs.messageBox(QStringLiteral("都是我的错"));
    }
}

void DictionaryWindows::pop_menu_find_word_Click() { store_.open_net_dic(); }

void DictionaryWindows::vorezu_netdic_Click()
{
    try {
        QString word;
        if (!takeWord(word))
            return;
        // The word is checked only for being empty; open_net_dic never receives it.
        if (word.isEmpty())
            nothingToLookUp(word);
        else
            store_.open_net_dic();
    } catch (const vb::VbError&) {
        m_.dialogs.messageBox(QStringLiteral("都是我的错"));
    }
}
