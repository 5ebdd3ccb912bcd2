// Looking words up from the main window: the word taken from the text box, the routes of
// a found and an unknown word, the toolbar's text face, the menu items that open the
// two windows, and the reading plan stopping the main window's player.
#include "main/dictionary/dictionary_windows.h"
#include "main/layout/main_layout.h"
#include "platform/widgets/rich_text_box.h"
#include "tests/main/dictionary/store_fixture.h"
#include "tests/main/main_window_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// "apple" is 9..13, the comma 14, and "then" ends at 20.
const QString kText = QStringLiteral("I ate an apple, then");

struct Lookups : MainWindowFixture {
    Lookups()
    {
        // Only file 1 holds an entry. Word list 1 gives apple a different meaning, so the source
        // of a shown meaning can be told.
        for (int n = 1; n <= DictionaryStore::kMainFiles; ++n)
            tmp.writeGbk(QStringLiteral("字典/tovikdic%1.txt").arg(n),
                         n == 1 ? mainEntry(QStringLiteral("apple"), QStringLiteral("n. 苹果")) : QString());
        tmp.writeGbk(QStringLiteral("字典/研究生单词.txt"), listPairs({{QStringLiteral("apple"), QStringLiteral("苹果 (list)")}}));
        tmp.writeGbk(QStringLiteral("字典/研究生单词追加.txt"), QString());
        load();
        // Messages raised by the load are cleared, so each test sees only its own.
        dialogs.clear();
        // check_webTXT(1) puts the main window in text view; the toolbar test switches to 0 for
        // the browser.
        w->layout().check_webTXT(1);
        box().setText(kText);
    }
    RichTextBox& box() { return *ui().rtfTEXT; }
    DictionaryWindows& dictionary() { return w->dictionaryWindows(); }
    Frm_dic* dictionaryWindow() { return dictionary().dic().existing(); }
    void lookUpAt(int caret, QAction* item)
    {
        // Only the caret is moved; no text is selected.
        box().setSelStart(caret);
        item->trigger();
    }
};

TEST(Lookups, TheWordAtTheCaretIsShownInTheDictionaryWindowWithoutSpeaking)
{
    Lookups t;
    // Voices are counted so the check can show the lookup made exactly one, the window's own, and
    // that it spoke nothing.
    const int voicesBefore = static_cast<int>(t.voices.made.size());
    t.lookUpAt(11, t.ui().menus.vorezu_dic);  // inside "apple"

    Frm_dic* w = t.dictionaryWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Text_en->text(), QStringLiteral("apple"));
    EXPECT_EQ(w->text_ex->text(), QStringLiteral("n. 苹果\r\n"));
    EXPECT_TRUE(w->Text_cn->toPlainText().isEmpty());
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
    ASSERT_EQ(static_cast<int>(t.voices.made.size()), voicesBefore + 1);  // the window's own voice
    EXPECT_TRUE(t.voices.made.last()->spokenTexts().isEmpty());

    // The work mode stays as it is; the list meaning box is cleared on every lookup.
    w->Option_checkread->click();
    w->Text_cn->setPlainText(QStringLiteral("old"));
    t.box().setText(QStringLiteral("Apple pie"));
    t.box().select(0, 6);  // "Apple " as selected: only word list 1, which trims, knows it
    t.ui().menus.vorezu_dic->trigger();
    EXPECT_EQ(w->Text_en->text(), QStringLiteral("Apple "));
    EXPECT_EQ(w->text_ex->text(), QStringLiteral("苹果 (list)"));
    EXPECT_TRUE(w->Text_cn->toPlainText().isEmpty());
    // dic_MODE is checked after the second lookup to show the lookup left it as it was.
    EXPECT_EQ(t.g().dic_MODE, 1);
}

TEST(Lookups, AnUnknownWordMayGoToTheOnlineDictionary)
{
    // For either answer, one Yes/No prompt appears, only Yes opens a page, and no dictionary
    // window is made.
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        Lookups t;
        t.dialogs.answerMessage(answer);
        t.lookUpAt(20, t.ui().menus.vorezu_dic);  // "then"
        ASSERT_EQ(t.dialogs.calls().size(), 1);
        EXPECT_EQ(t.dialogs.calls()[0].text,
                  QStringLiteral("then\r\n\r\n我智力低下，不认识！\r\n\r\n按（是）到网上字典去查"));
        EXPECT_EQ(t.dialogs.calls()[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(t.shell.opened.size(), answer == MsgResult::Yes ? 1 : 0);
        EXPECT_EQ(t.dictionaryWindow(), nullptr);
    }
}

TEST(Lookups, NoWordAtTheCaretOrNoText)
{
    Lookups t;
    t.lookUpAt(15, t.ui().menus.vorezu_dic);  // right after the comma
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("\r\n\r\n空空如也！")});
    EXPECT_TRUE(t.w->dictionary().mdic_OK);  // loaded all the same
    t.dialogs.clear();
    // The online dictionary also refuses when there is no word at the caret, and opens nothing.
    t.lookUpAt(15, t.ui().menus.vorezu_netdic);
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("\r\n\r\n空空如也！")});
    EXPECT_TRUE(t.shell.opened.isEmpty());

    // With no text at all, both items show a different message, and no window is made.
    t.box().setText(QString());
    for (QAction* item : {t.ui().menus.vorezu_dic, t.ui().menus.vorezu_netdic}) {
        t.dialogs.clear();
        item->trigger();
        EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("查个屁！")});
    }
    EXPECT_EQ(t.dictionaryWindow(), nullptr);
}

TEST(Lookups, TheOnlineDictionaryOpensForAnyWord)
{
    Lookups t;
    // The selected "ate" is not in the dictionary, but the online dictionary opens without a
    // prompt.
    t.box().select(2, 3);
    t.ui().menus.vorezu_netdic->trigger();
    EXPECT_EQ(t.shell.opened, QStringList{t.settings.get(Setting::OnlineDictionary)});
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
}

TEST(Lookups, TheToolbarsSearchButtonLooksUpInTextViewAndSearchesInBrowserView)
{
    Lookups t;
    // Earlier browser calls are cleared so only the search's own call is checked.
    t.browser.calls.clear();
    t.box().setSelStart(14);
    t.ui().cmd_search->click();
    ASSERT_NE(t.dictionaryWindow(), nullptr);
    EXPECT_EQ(t.dictionaryWindow()->Text_en->text(), QStringLiteral("apple"));
    EXPECT_TRUE(t.browser.calls.isEmpty());

    // Text_en is emptied so that a lookup in browser view would show; the button instead only
    // navigates to the SearchBaiduMp3 setting.
    t.dictionaryWindow()->Text_en->clear();
    t.w->layout().check_webTXT(0);
    t.ui().cmd_search->click();
    EXPECT_EQ(t.browser.calls, QStringList{QStringLiteral("navigate ") + t.settings.get(Setting::SearchBaiduMp3)});
    EXPECT_TRUE(t.dictionaryWindow()->Text_en->text().isEmpty());
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
}

TEST(Lookups, TheMenuItemsOpenTheTwoWindows)
{
    Lookups t;
    const MainMenus& m = t.ui().menus;
    // All four items are enabled once the main window has loaded.
    for (QAction* item : {m.menu_dic, m.menu_ihateenglish, m.vorezu_dic, m.vorezu_netdic})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();

    m.menu_dic->trigger();
    ASSERT_NE(t.dictionaryWindow(), nullptr);
    EXPECT_TRUE(t.dictionaryWindow()->isVisible());
    EXPECT_TRUE(t.dictionaryWindow()->isLoaded());
    m.menu_ihateenglish->trigger();
    Frm_readdic* dictation = t.dictionary().readdic().existing();
    ASSERT_NE(dictation, nullptr);
    EXPECT_TRUE(dictation->isVisible());
    EXPECT_EQ(dictation->windowTitle(), QStringLiteral("Tovik(Ver5.89)  vorur"));

    // Closed and opened again: the same window, loaded again.
    dictation->close();
    m.menu_ihateenglish->trigger();
    EXPECT_EQ(t.dictionary().readdic().existing(), dictation);
    EXPECT_TRUE(dictation->isLoaded());
    EXPECT_TRUE(dictation->isVisible());
}

TEST(Lookups, TheReadingPlanStopsTheMainWindowsPlayer)
{
    Lookups t;
    // play_mod starts at 10 so the change to 5 caused by choosing the reading plan can be seen,
    // along with both pauses and a stop call to the player.
    t.g().play_mod = 10;
    t.player.calls.clear();
    t.ui().menus.menu_dic->trigger();
    t.dialogs.allowUnscripted();
    t.dictionaryWindow()->Option_READ->click();
    EXPECT_EQ(t.g().play_mod, 5);
    EXPECT_TRUE(t.g().wave_PAUSE);
    EXPECT_TRUE(t.g().tts_PAUSE);
    EXPECT_TRUE(t.player.calls.contains(QStringLiteral("stop")));
}

}  // namespace
