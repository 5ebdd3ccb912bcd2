// The dictionary window: its load, the buttons of each mode, Find, Read, adding words
// with exact file bytes, and the window level, help and about boxes.
#include "main/dictionary/frm_dic.h"
#include "platform/widgets/rich_text_box.h"
#include "tests/main/dictionary/dictionary_windows_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The text of the box shown when Paste has no meaning to add.
const QString kNoMeaning = QStringLiteral("error!\r\nNo Meaning");

struct DictionaryWindow : DictionaryWindowsFixture {
    Frm_dic w{services};

    DictionaryWindow() { w.Form_Load(); }
    // Lists the texts of the enabled buttons in a fixed order, so a mode's whole set of usable
    // buttons is compared as one string.
    QString enabledButtons() const
    {
        QStringList on;
        for (QPushButton* b : {w.Cmd_find, w.Cmd_read, w.Cmd_add, w.Cmd_clear, w.Cmd_goto, w.Cmd_next, w.Cmd_pre,
                               w.Cmd_paste, w.Cmd_pause, w.Cmd_resume})
            if (b->isEnabled())
                on << b->text();
        return on.join(u' ');
    }
    QString meaning() const { return w.text_ex->text(); }
    // text_ex shows the own dictionary's meaning, Text_cn the word list's.
    QString listMeaning() const { return w.Text_cn->toPlainText(); }
};

TEST(DictionaryWindow, LoadsWithEveryButtonUsableNoModeChosenAndItsOwnVoice)
{
    DictionaryWindow t;
    t.g.dic_MODE = 1;  // the mode is program-wide and survives loads

    EXPECT_EQ(t.w.windowTitle(), QStringLiteral("Teach Yourself(Ver5.89)     English to Chinese Dictionary"));
    EXPECT_EQ(t.enabledButtons(), QStringLiteral("Find Read Add Clear Goto Next Pre Paste Pause Resume"));
    for (QRadioButton* b : {t.w.Option_check, t.w.Option_checkread, t.w.Option_READ, t.w.Option_add})
        EXPECT_FALSE(b->isChecked());
    // No mode is chosen at load, and Add Word cannot be picked from its radio button.
    EXPECT_FALSE(t.w.Option_add->isEnabled());
    EXPECT_TRUE(t.w.Frame_set->isHidden());
    EXPECT_TRUE(t.w.MENU_LEVEL_normal->isChecked());
    EXPECT_EQ(t.g.add_NOW, 1);
    // The window's load marks word list 1 as loaded.
    EXPECT_EQ(t.store.wlist_STATE[1], 1);
    // The reading timer ticks every 2000 ms from the load on.
    EXPECT_TRUE(t.w.Timer1->isActive());
    EXPECT_EQ(t.w.Timer1->interval(), 2000);
    ASSERT_EQ(t.voices.made.size(), 1);
    EXPECT_EQ(t.lastVoice().voiceIndex, 1);  // the first preferred English voice installed
    // The voice starts at rate -1, the value the read settings' slider later shows.
    EXPECT_EQ(t.lastVoice().rateValue, -1);

    // Closing unloads: the voice and the timer go; the next load starts afresh.
    t.w.Option_check->click();
    t.g.add_NOW = 9;
    t.w.close();
    // The first voice is destroyed on close, and the reload makes a second one.
    EXPECT_TRUE(t.voices.made.first().isNull());
    EXPECT_FALSE(t.w.Timer1->isActive());
    t.w.Form_Load();
    // The reload resets add_NOW from 9 to 1 and clears the checked radio button, while dic_MODE
    // keeps the 0 that Find set.
    EXPECT_EQ(t.g.add_NOW, 1);
    EXPECT_EQ(t.g.dic_MODE, 0);
    EXPECT_FALSE(t.w.Option_check->isChecked());
    EXPECT_EQ(t.enabledButtons(), QStringLiteral("Find Read Add Clear Goto Next Pre Paste Pause Resume"));
    EXPECT_EQ(t.voices.made.size(), 2);
}

TEST(DictionaryWindow, EachModeButtonLeavesItsButtonsUsable)
{
    struct Case {
        const char* mode;
        std::function<void(Frm_dic&)> choose;
        qint16 dicMode;
        const char* buttons;
        bool meaningTakesTyping;
    };
    const Case cases[] = {
        {"Find", [](Frm_dic& w) { w.Option_check->click(); }, 0, "Find", false},
        {"Find and Read", [](Frm_dic& w) { w.Option_checkread->click(); }, 1, "Find Read", false},
        {"Read", [](Frm_dic& w) { w.Option_READ->click(); }, 2, "Goto Pause Resume", false},
        {"Add Word", [](Frm_dic& w) { w.Option_add_Click(); }, 3, "Add Clear Goto Next Pre Paste", true},
    };
    // Each case gets a fresh window with text in the meaning box, to see which modes clear it.
    for (const Case& c : cases) {
        DictionaryWindow t;
        t.writeDictionary({{QStringLiteral("apple"), QStringLiteral("n. 苹果")}});
        t.dialogs.allowUnscripted();
        t.w.text_ex->setText(QStringLiteral("old meaning"));
        c.choose(t.w);
        EXPECT_EQ(t.g.dic_MODE, c.dicMode) << c.mode;
        EXPECT_EQ(t.enabledButtons(), QString::fromUtf8(c.buttons)) << c.mode;
        EXPECT_EQ(!t.w.text_ex->isReadOnly(), c.meaningTakesTyping) << c.mode;
        // Only Add Word clears the meaning box and lets it be typed into; Read turns off Find and
        // Read as well.
        EXPECT_EQ(t.meaning().isEmpty(), c.dicMode == 3) << c.mode;
    }
}

TEST(DictionaryWindow, FindShowsBothMeaningsSpeaksAndGoesOnlineWhenTheOwnDictionaryLacksTheWord)
{
    DictionaryWindow t;
    t.writeDictionary({{QStringLiteral("apple"), QStringLiteral("n. 苹果")}});
    t.writeWordList({{QStringLiteral("apple"), QStringLiteral("苹果 (list)")}, {QStringLiteral("pear"), QStringLiteral("梨")}});
    // Marking word list 1 unloaded makes the store read the list written just above, not the
    // fixture's empty one.
    t.store.wlist_STATE[1] = 0;
    t.w.Option_check->click();

    // The first Find loads the own dictionary, its two load triggers off meanwhile.
    bool triggersOff = false;
    // The hook runs on every caption write during the load; at the caption with that ending it
    // records whether Find and the read settings are off.
    t.whileLoading = [&] {
        if (t.mainCaption.endsWith(QStringLiteral("正在装入字典2 请等待数秒！")))
            triggersOff = !t.w.Cmd_find->isEnabled() && !t.w.menu_read_set->isEnabled();
    };
    // Lookup ignores case, so "Apple" finds "apple", but the word is spoken as typed.
    t.w.Text_en->setText(QStringLiteral("Apple"));
    t.w.Cmd_find->click();
    EXPECT_TRUE(triggersOff);
    EXPECT_TRUE(t.w.Cmd_find->isEnabled());
    // The first Find shows the wait box once, for the load.
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("Please wait ,load dictionary now!")});
    // The own meaning gets a CRLF added; the list meaning is shown as stored.
    EXPECT_EQ(t.meaning(), QStringLiteral("n. 苹果\r\n"));
    EXPECT_EQ(t.listMeaning(), QStringLiteral("苹果 (list)"));
    EXPECT_TRUE(t.shell.opened.isEmpty());
    EXPECT_EQ(t.lastVoice().spokenTexts(), QStringList{QStringLiteral("Apple")});

    // Only word list 1 knows it: the online dictionary opens as well.
    t.dialogs.clear();
    t.w.Text_en->setText(QStringLiteral("pear"));
    // With no own entry the meaning box is left empty and the online dictionary from the settings
    // opens; the dictionary is already loaded, so no wait box shows.
    t.w.Cmd_find->click();
    EXPECT_TRUE(t.meaning().isEmpty());
    EXPECT_EQ(t.listMeaning(), QStringLiteral("梨"));
    EXPECT_EQ(t.shell.opened, QStringList{t.settings.get(Setting::OnlineDictionary)});
    EXPECT_TRUE(t.dialogs.messages().isEmpty());

    // Nothing typed.
    t.w.Text_en->clear();
    t.w.Cmd_find->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("no word!")});
}

TEST(DictionaryWindow, EnterInTheEnglishBoxFindsInTheFindModesOnly)
{
    struct Case {
        qint16 dicMode;
        bool finds;
    };
    // Enter runs Find only in modes 0 and 1; in Read and Add Word it leaves both the meaning box
    // and the voice alone.
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, false}}) {
        DictionaryWindow t;
        t.writeDictionary({{QStringLiteral("apple"), QStringLiteral("n. 苹果")}});
        t.dialogs.allowUnscripted();
        t.g.dic_MODE = c.dicMode;
        t.w.Text_en->setFocus();
        QTest::keyClicks(t.w.Text_en, QStringLiteral("apple"));
        QTest::keyClick(t.w.Text_en, Qt::Key_Return);
        EXPECT_EQ(t.meaning().isEmpty(), !c.finds) << c.dicMode;
        EXPECT_EQ(t.lastVoice().spokenTexts().size(), c.finds ? 1 : 0) << c.dicMode;
    }
}

TEST(DictionaryWindow, ReadSpeaksTheEnglishBoxOrSaysThereIsNoSpeechEngine)
{
    DictionaryWindow t;
    t.w.Text_en->setText(QStringLiteral("kiwi"));
    t.w.Cmd_read->click();
    EXPECT_EQ(t.lastVoice().spokenTexts(), QStringList{QStringLiteral("kiwi")});
    t.w.Text_en->clear();
    // An empty box speaks nothing, so the count stays at 1.
    t.w.Cmd_read->click();
    EXPECT_EQ(t.lastVoice().spokenTexts().size(), 1);

    // Without a speech engine, Read shows a box and speaks nothing.
    t.g.tts_OK = false;
    t.w.Cmd_read->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("系统没有安装TTS驱动器，无法读文本。")});
}

TEST(DictionaryWindow, AddAppendsTheEntryToTheOwnFileInGbk)
{
    DictionaryWindow t;
    const QByteArray before = t.ownFile();
    t.w.Text_en->setText(QStringLiteral("kiwi"));
    t.w.text_ex->setText(QStringLiteral("n. 猕猴桃"));
    t.w.Cmd_add->click();
    // The expected bytes are the file's old bytes followed by the new entry in GBK: two quoted
    // records, each followed by CRLF.
    EXPECT_EQ(t.ownFile(), before + QByteArray("\"[\xD3\xA2\xCE\xC4]kiwi\r\n\"\r\n\"[\xD2\xE2\xD2\xE5]n. \xE2\xA8\xBA\xEF\xCC\xD2\r\n\"\r\n"));
    EXPECT_EQ(t.store.mdic_NUM, 1);
    // The store counts the new entry and finds it by a lookup in another case.
    EXPECT_EQ(t.store.find_main_entry(QStringLiteral("KIWI")), 1);
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
    const QByteArray added = t.ownFile();

    struct Refusal {
        const char* word;
        const char* meaning;
        const char* box;
    };
    // Refused: an empty word, an empty meaning, and a word or meaning holding a bracketed tag.
    const Refusal refusals[] = {
        {"", "n. 梨", "error!\r\nNo English"},
        {"pear", "", "error!\r\nNo Meaning"},
        {"pear", "n. 梨 [意义] 水果", "error!\r\nNo Meaning"},
        {"[英文]pear", "n. 梨", "error!\r\nNo Meaning"},
    };
    for (const Refusal& r : refusals) {
        t.dialogs.clear();
        t.w.Text_en->setText(QString::fromUtf8(r.word));
        t.w.text_ex->setText(QString::fromUtf8(r.meaning));
        t.w.Cmd_add->click();
        // Each refusal shows exactly one critical box, naming what is missing.
        ASSERT_EQ(t.dialogs.calls().size(), 1) << r.word;
        EXPECT_EQ(t.dialogs.calls()[0].text, QString::fromUtf8(r.box)) << r.word;
        EXPECT_EQ(t.dialogs.calls()[0].icon, MsgIcon::Critical);
    }
    // No refused entry reaches the store or the file.
    EXPECT_EQ(t.store.mdic_NUM, 1);
    EXPECT_EQ(t.ownFile(), added);
}

// Word list 1 beside an own dictionary that has some of its words.
struct AddingWords : DictionaryWindow {
    AddingWords()
    {
        // The list has "Pear" capitalised while the dictionary holds "pear"; grape and lemon are
        // in the dictionary only.
        writeWordList({{QStringLiteral("apple"), QStringLiteral("苹果")},
                       {QStringLiteral("Pear"), QStringLiteral("梨")},
                       {QStringLiteral("kiwi"), QStringLiteral("猕猴桃")},
                       {QStringLiteral("plum"), QStringLiteral("李子")},
                       {QStringLiteral("fig"), QStringLiteral("无花果")}});
        writeDictionary({{QStringLiteral("apple"), QStringLiteral("n. 苹果")},
                         {QStringLiteral("pear"), QStringLiteral("n. 梨")},
                         {QStringLiteral("kiwi"), QStringLiteral("n. 猕猴桃")},
                         {QStringLiteral("plum"), QStringLiteral("n. 李子")},
                         {QStringLiteral("grape"), QStringLiteral("n. 葡萄")},
                         {QStringLiteral("lemon"), QStringLiteral("n. 柠檬")}});
        // Marking list 1 unloaded and reloading the window makes it take this list; the own
        // dictionary stays unloaded until a test loads it.
        store.wlist_STATE[1] = 0;
        w.close();
        w.Form_Load();
    }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }
};

TEST(AddWord, NextBeforeTheDictionaryIsLoadedHasNoNext)
{
    AddingWords t;
    t.w.Cmd_next->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("NO NEXT!")});
}

TEST(AddWord, NextPassesOverWordsTheOwnDictionaryHasWithTheirCasePreDoesNot)
{
    AddingWords t;
    t.store.load_main_dic();

    // Next skips list words the dictionary has in the same case, copies the word it stops at to
    // the clipboard and clears both meaning boxes.
    t.w.Cmd_next->click();  // 2 "Pear": the dictionary has "pear" only
    EXPECT_EQ(t.g.add_NOW, 2);
    EXPECT_EQ(t.w.Text_en->text(), QStringLiteral("Pear"));
    EXPECT_EQ(t.clipboard(), QStringLiteral("Pear"));
    t.w.Cmd_next->click();  // "kiwi" and "plum" are there
    EXPECT_EQ(t.g.add_NOW, 5);
    EXPECT_EQ(t.w.Text_en->text(), QStringLiteral("fig"));
    EXPECT_TRUE(t.meaning().isEmpty());
    EXPECT_TRUE(t.listMeaning().isEmpty());
    t.w.Cmd_next->click();  // the list's end slot
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("NO NEXT!")});
    // The message comes with add_NOW left on 6, one past fig.
    EXPECT_EQ(t.g.add_NOW, 6);

    // Pre steps back one slot per click without skipping, so two clicks from 6 reach plum at 4, a
    // word the dictionary has.
    t.w.Cmd_pre->click();
    t.w.Cmd_pre->click();
    EXPECT_EQ(t.g.add_NOW, 4);
    EXPECT_EQ(t.w.Text_en->text(), QStringLiteral("plum"));
    EXPECT_EQ(t.clipboard(), QStringLiteral("plum"));
}

TEST(AddWord, PasteRightAfterNextHasNoMeaningAndANewMeaningIsAddedOnce)
{
    AddingWords t;
    t.store.load_main_dic();
    const QByteArray before = t.ownFile();
    t.w.Cmd_next->click();

    // Next left the word itself on the clipboard, so the first Paste has no meaning and writes
    // nothing.
    t.w.Cmd_paste->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{kNoMeaning});
    EXPECT_EQ(t.ownFile(), before);

    t.dialogs.clear();
    // Paste takes the clipboard as the meaning of the shown word, appends it in GBK and then moves
    // on to the next missing word.
    QGuiApplication::clipboard()->setText(QStringLiteral("n. 梨；梨树"));
    t.w.Cmd_paste->click();
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
    EXPECT_EQ(t.ownFile(), before + QByteArray("\"[\xD3\xA2\xCE\xC4]Pear\r\n\"\r\n\"[\xD2\xE2\xD2\xE5]n. \xC0\xE6\xA3\xBB\xC0\xE6\xCA\xF7\r\n\"\r\n"));
    // has_exact_word matches case, so "Pear" now counts as present beside "pear".
    EXPECT_TRUE(t.store.has_exact_word(QStringLiteral("Pear")));
    // On to the next word the dictionary lacks.
    EXPECT_EQ(t.w.Text_en->text(), QStringLiteral("fig"));
    EXPECT_EQ(t.clipboard(), QStringLiteral("fig"));
}

TEST(AddWord, GotoTakesAWordNumberOfTheList)
{
    AddingWords t;
    t.w.Option_add_Click();
    t.dialogs.answerInput(QStringLiteral("3"));
    // In Add Word, Goto asks for a slot of word list 1, shows that word and copies it to the
    // clipboard.
    t.w.Cmd_goto->click();
    EXPECT_EQ(t.dialogs.calls().last().text, QStringLiteral("input word number"));
    EXPECT_EQ(t.g.add_NOW, 3);
    EXPECT_EQ(t.w.Text_en->text(), QStringLiteral("kiwi"));
    EXPECT_EQ(t.clipboard(), QStringLiteral("kiwi"));

    // 0 and 7001 are refused, and the slot stays 3.
    for (const char* answer : {"0", "7001"}) {
        t.dialogs.clear();
        t.dialogs.answerInput(QString::fromUtf8(answer));
        t.w.Cmd_goto->click();
        EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("number error!")}) << answer;
        EXPECT_EQ(t.g.add_NOW, 3);
    }
    t.dialogs.clear();
    // An empty answer, as a cancelled prompt gives, ends in the error box and keeps slot 3.
    t.dialogs.answerInput(QString());  // cancelled
    t.w.Cmd_goto->click();
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages()[0].startsWith(QStringLiteral("错误号：13")));
    EXPECT_EQ(t.g.add_NOW, 3);
}

TEST(DictionaryWindow, ShowLevelHelpAndAbout)
{
    DictionaryWindow t;
    // The two level items act as a pair: Top checks itself, unchecks Normal and keeps the window
    // above others; Normal undoes both.
    t.w.MENU_LEVEL_TOP->trigger();
    EXPECT_TRUE(t.w.MENU_LEVEL_TOP->isChecked());
    EXPECT_FALSE(t.w.MENU_LEVEL_normal->isChecked());
    EXPECT_TRUE(t.w.windowFlags() & Qt::WindowStaysOnTopHint);
    t.w.MENU_LEVEL_normal->trigger();
    EXPECT_FALSE(t.w.MENU_LEVEL_TOP->isChecked());
    EXPECT_TRUE(t.w.MENU_LEVEL_normal->isChecked());
    EXPECT_FALSE(t.w.windowFlags() & Qt::WindowStaysOnTopHint);

    // Help opens the help page under the site host taken from the settings.
    t.w.MENU_HELP_HELP->trigger();
    EXPECT_EQ(t.shell.opened, QStringList{t.g.site_HOST + QStringLiteral("help/helpdic.htm")});

    // About shows one exclamation box, titled like the window, of five lines joined by CRLF.
    t.w.MENU_HELP_about->trigger();
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    const auto& about = t.dialogs.calls()[0];
    EXPECT_EQ(about.icon, MsgIcon::Exclamation);
    EXPECT_EQ(about.title, t.w.windowTitle());
    EXPECT_EQ(about.text.split(QStringLiteral("\r\n")).size(), 5);
}

}  // namespace
