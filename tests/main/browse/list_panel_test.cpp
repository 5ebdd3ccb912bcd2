// The list panel as a learner uses it: net lists opened, imported, exported and extended,
// the pop-up from a right click, selections made with ctrl-clicks, and what the play
// commands hand to the player and the follow-along.
#include "tests/main/browse/list_window.h"

#include "platform/runtime/gbk_codec.h"
#include "platform/widgets/rich_text_box.h"
#include "tests/support/file_forms.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// Expected captions are this title plus what a command appends. The first test sets the title
// before each round, and the others expect the window to start with it.
const QString kTitle = QStringLiteral("Tovik(Ver5.89)");

QString numbered(int n) { return QStringLiteral("http://h/%1.mp3[第%1首]").arg(n); }

// Each record is a quoted entry line and a quoted "abc" line that the reader drops. So 499 records
// make 998 lines but only 499 entries, which shows that the limit counts kept entries.
QString listFile(int records)
{
    QString text;
    for (int i = 1; i <= records; ++i)
        text += QStringLiteral("\"%1\"\r\n\"abc\"\r\n").arg(numbered(i));
    return text;
}

// A submenu is judged by its own action, the item its parent menu shows.
bool enabled(QMenu* menu) { return menu->menuAction()->isEnabled(); }

TEST(NetListFiles, OpenAndImportReplaceTheListFromTheListFolder)
{
    ListWindow t;
    // Leading spaces go and commas inside quotes stay. An unquoted line and a line of two quoted
    // entries are split on their commas, and a line without a known file type, "abcd", is dropped.
    const QString path = t.tmp.writeGbk(QStringLiteral("网站/下载文件列表/歌.txt"),
                                        QStringLiteral("  \"http://h/a,b.mp3[甲, 乙]\"\r\n"
                                                       "http://h/c.mp3,http://h/d.rm\r\n"
                                                       "\"abcd\"\r\n"
                                                       "\"http://h/e.rm[我喜欢的歌]\",\"http://h/f.wav\"\r\n"));
    const QStringList expected = {"http://h/a,b.mp3[甲, 乙]", "http://h/c.mp3", "http://h/d.rm",
                                  "http://h/e.rm[我喜欢的歌]", "http://h/f.wav"};
    // The three commands read the file the same way and differ only in the file dialog they ask
    // for.
    const struct {
        QAction* item;
        const char* title;
        const char* filter;
        const char* name;
    } items[] = {
        {t.menus().menu_open_manynet2, "选择你要打开的网络列表", "网络列表*.txt|*.txt", "我喜欢听的歌.txt"},
        {t.menus().pop_menu_open_netlist, "选择你要打开的网络列表", "网络列表*.txt|*.txt", "我喜欢听的歌.txt"},
        {t.menus().pop_menuin, "选择你要打开的下载文件列表", "下载文件列表*.txt|*.txt", "下载文件列表1.txt"},
    };
    // The list folder even while other open dialogs start in the current folder.
    t.f().wave_DIR = false;
    for (const auto& i : items) {
        // Layout 0 and an old entry are set each round, so the visible list and the replaced
        // entries in the checks come from this trigger.
        t.layout.net_setREAL(0);
        t.fill({"http://old/x.mp3"});
        t.m().setCaption(kTitle);
        // Cleared so that the single recorded call is this round's open dialog.
        t.dialogs.clear();
        t.dialogs.answerFile(path);
        i.item->trigger();

        EXPECT_EQ(t.entries(), expected) << i.title;
        EXPECT_FALSE(t.list()->isHidden());
        // The hint is appended to the title set just before, not to one left by an earlier round.
        EXPECT_EQ(t.m().caption(), kTitle + QStringLiteral("    请右击鼠标！"));
        ASSERT_EQ(t.dialogs.calls().size(), 1);
        const FileDialogRequest& r = t.dialogs.calls()[0].request;
        EXPECT_EQ(r.title, QString::fromUtf8(i.title));
        EXPECT_EQ(r.filter, QString::fromUtf8(i.filter));
        EXPECT_EQ(r.defaultName, QString::fromUtf8(i.name));
        // The dialog starts in the list folder under the program folder although wave_DIR is off.
        EXPECT_EQ(r.startFolder, t.tmp.path(QStringLiteral("网站/下载文件列表")));
    }
}

TEST(NetListFiles, AtMostFiveHundredEntriesAndTheMessageWhenTheLimitIsReached)
{
    const struct {
        int records;
        int taken;
        bool message;
    } cases[] = {{499, 499, false}, {500, 500, true}, {600, 500, true}, {0, 0, false}};
    // Each case gets a fresh window so messages do not carry over. Exactly 500 entries already
    // shows the limit message, and an empty file still changes the caption.
    for (const auto& c : cases) {
        ListWindow t;
        t.dialogs.answerFile(t.tmp.writeGbk(QStringLiteral("网站/下载文件列表/长.txt"), listFile(c.records)));
        t.menus().menu_open_manynet2->trigger();
        EXPECT_EQ(t.list()->count(), c.taken) << c.records;
        EXPECT_EQ(t.dialogs.messages(),
                  c.message ? QStringList{QStringLiteral("超过500的记录将不被读入！")} : QStringList{})
            << c.records;
        EXPECT_EQ(t.m().caption(), kTitle + QStringLiteral("    请右击鼠标！"));
    }
}

TEST(NetListFiles, AMissingOrCancelledFileLeavesTheListAsItWas)
{
    ListWindow t;
    t.fill({"http://old/x.mp3"});
    // A path that does not exist: the list stays and one message starting with the error number 53
    // is shown.
    t.dialogs.answerFile(t.tmp.path(QStringLiteral("网站/下载文件列表/没有.txt")));
    t.menus().menu_open_manynet2->trigger();
    EXPECT_EQ(t.entries(), QStringList{"http://old/x.mp3"});
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages()[0].startsWith(QStringLiteral("错误号：53"))) << t.dialogs.messages()[0].toStdString();

    t.dialogs.clear();
    // An empty answer is a cancelled dialog, so nothing changes and nothing is shown.
    t.dialogs.answerFile(QString());
    t.menus().pop_menuin->trigger();
    EXPECT_EQ(t.entries(), QStringList{"http://old/x.mp3"});
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

TEST(NetListFiles, ExportWritesTheEntriesSelectedWithCtrlClicksAndReadsBack)
{
    const struct {
        // A member pointer, so each round makes a fresh window and then picks the export command
        // from it.
        QAction* MainMenus::*item;
        const char* folder;
        const char* filter;
        const char* name;
    } exports[] = {
        {&MainMenus::pop_menuouttonettext, "网站/网络课文列表", "网络课文*.txt|*.txt", "网络课文1.txt"},
        {&MainMenus::pop_menuouttonetlist, "网站/下载文件列表", "下载文件列表*.txt|*.txt", "下载文件列表1.txt"},
    };
    for (const auto& e : exports) {
        ListWindow t;
        QStringList entries;
        for (int i = 1; i <= 10; ++i)
            entries << numbered(i);
        // Row 6 holds double quotes in both its address and its name, and the export must not
        // write them raw inside the quoted line.
        entries[6] = QStringLiteral("http://h/say\"hi\".mp3[a \"b\"]");
        t.fill(entries);
        // The rows are clicked out of order, 8 then 2 then 6, yet they are written in row order.
        ctrlClickRows(t.list(), {8, 2, 6});
        // The file already holds "old", so the check shows it is overwritten entirely rather than
        // appended to.
        const QString path = t.tmp.writeBytes(QString::fromUtf8(e.folder) + QStringLiteral("/导出.txt"), "old");
        t.dialogs.answerFile(path);
        (t.menus().*e.item)->trigger();

        ASSERT_EQ(t.dialogs.calls().size(), 1);
        const FileDialogRequest& r = t.dialogs.calls()[0].request;
        EXPECT_EQ(t.dialogs.calls()[0].kind, FakeDialogs::Kind::SaveFile);
        EXPECT_EQ(r.title, QStringLiteral("保存下载文件列表到"));
        EXPECT_EQ(r.startFolder, t.tmp.path(QString::fromUtf8(e.folder)));
        EXPECT_EQ(r.filter, QString::fromUtf8(e.filter));
        EXPECT_EQ(r.defaultName, QString::fromUtf8(e.name));
        EXPECT_TRUE(r.askOverwrite);
        // Each selected entry becomes one quoted GBK line ended by CRLF. A quote in the address
        // becomes %22 and one in the name becomes a full-width quote.
        EXPECT_EQ(TempProgramFolder::readBytes(path),
                  gbk::encode(QStringLiteral("\"http://h/3.mp3[第3首]\"\r\n"
                                             "\"http://h/say%22hi%22.mp3[a ＂b＂]\"\r\n"
                                             "\"http://h/9.mp3[第9首]\"\r\n")));

        // Importing the written file gives the same three entries back.
        t.dialogs.answerFile(path);
        t.menus().pop_menuin->trigger();
        EXPECT_EQ(t.entries(), (QStringList{"http://h/3.mp3[第3首]", "http://h/say%22hi%22.mp3[a ＂b＂]",
                                            "http://h/9.mp3[第9首]"}));
    }
}

// A net list another editor wrote in UTF-8 (line feeds, with or without a byte order mark)
// is opened, and the entries chosen from it saved over it: it stays UTF-8; a GBK list stays
// GBK.
TEST(NetListFiles, AnExportOverAListKeepsItsEncoding)
{
    const QString list = QStringLiteral("\"http://h/1.mp3[第一首]\"\n\"http://h/2.mp3[第二首]\"\n"
                                        "\"http://h/3.mp3[第三首]\"\n");
    // Only rows 0 and 2 are chosen below, and their lines come back with CRLF endings even where
    // the source used line feeds.
    const QString saved = QStringLiteral("\"http://h/1.mp3[第一首]\"\r\n\"http://h/3.mp3[第三首]\"\r\n");
    for (const FileForm& c : fileForms(list, saved)) {
        ListWindow t;
        const QString path = t.tmp.writeBytes(QStringLiteral("网站/下载文件列表/歌.txt"), c.file);
        t.dialogs.answerFile(path);
        t.menus().pop_menuin->trigger();
        ASSERT_EQ(t.entries().size(), 3) << c.what;
        // A plain click selects row 0 and makes it current before the ctrl-click adds row 2.
        clickRow(t.list(), 0);
        ctrlClickRows(t.list(), {2});
        t.dialogs.answerFile(path);
        t.menus().pop_menuouttonetlist->trigger();
        EXPECT_EQ(TempProgramFolder::readBytes(path), c.saved) << c.what;
    }
}

TEST(NetListFiles, ExportNeedsAListAndASelection)
{
    ListWindow t;
    // The first export meets an empty list, and the second meets a filled one with nothing
    // selected.
    t.menus().pop_menuouttonetlist->trigger();
    t.fill({numbered(1), numbered(2)});
    t.menus().pop_menuouttonettext->trigger();
    EXPECT_EQ(t.dialogs.messages(), (QStringList{QStringLiteral("没有文件列表！"), QStringLiteral("没有选择文件！")}));
    // The two message boxes are the only recorded calls.
    EXPECT_EQ(t.dialogs.calls().size(), 2);  // no save dialog
}

TEST(NetListFiles, FavouritesGetTheCurrentEntryAppendedEachTime)
{
    ListWindow t;
    const QString favourites = t.tmp.path(QStringLiteral("网站/下载文件列表/我喜欢听的歌.txt"));
    // The folder exists, so a missing file afterwards shows that the refused adds wrote nothing.
    QDir().mkpath(QFileInfo(favourites).path());
    // With the list still empty, the message is the same one given below for no current entry.
    t.menus().menu_add_myhear->trigger();
    t.fill({numbered(1), numbered(2)});
    t.menus().menu_add_myhear->trigger();  // no current entry
    EXPECT_EQ(t.dialogs.messages(), (QStringList{QStringLiteral("没有文件！"), QStringLiteral("没有文件！")}));
    EXPECT_FALSE(QFileInfo::exists(favourites));

    clickRow(t.list(), 1);
    // Two adds of row 1 append two identical lines, because duplicates are kept.
    t.menus().menu_add_myhear->trigger();
    t.menus().menu_add_myhear->trigger();
    EXPECT_EQ(TempProgramFolder::readBytes(favourites),
              gbk::encode(QStringLiteral("\"http://h/2.mp3[第2首]\"\r\n\"http://h/2.mp3[第2首]\"\r\n")));
}

TEST(ListMouse, ARightClickPopsTheMenuUpAndKeepsTheSelection)
{
    ListWindow t;
    t.fill({numbered(1), numbered(2), numbered(3), numbered(4)});
    clickRow(t.list(), 0);
    ctrlClickRows(t.list(), {2, 3});
    // Ctrl-clicks add rows to the selection and make the last row clicked current.
    EXPECT_EQ(selectedRows(t.list()), (QList<int>{0, 2, 3}));
    EXPECT_EQ(t.list()->currentRow(), 3);

    // A right click on an unselected row only pops the menu up, leaving the selection and the
    // current row as they were.
    clickRow(t.list(), 1, Qt::NoModifier, Qt::RightButton);
    QMenu* menu = t.menus().pop_menu;
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    EXPECT_EQ(selectedRows(t.list()), (QList<int>{0, 2, 3}));
    EXPECT_EQ(t.list()->currentRow(), 3);
    QStringList items;
    for (QAction* a : menu->actions()) {
        items << a->text();
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    }
    // All twelve items, in this order, are enabled while the list has entries.
    EXPECT_EQ(items, (QStringList{"播放此曲", "播放全部", "播放选中", "从此曲开始循环", "全部选", "全不选", "部分选",
                                  "导入", "导出到网络课文", "导出到网络列表", "添加到我喜欢听的歌", "下载文件"}));
    // Closed so the pop-up does not stay active.
    menu->close();
}

TEST(ListMouse, ALeftClickShowsTheWholeEntryAsTheTooltip)
{
    ListWindow t;
    t.fill({numbered(1), QStringLiteral("http://h/long/address/of/a/song.rm[一首很长的歌名]")});
    clickRow(t.list(), 1);
    EXPECT_EQ(t.list()->toolTip(), QStringLiteral("http://h/long/address/of/a/song.rm[一首很长的歌名]"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A ctrl-click updates the tooltip too.
    clickRow(t.list(), 0, Qt::ControlModifier);
    EXPECT_EQ(t.list()->toolTip(), numbered(1));
}

TEST(ListSelection, AllNoneAndTheRangeOfTheFirstTwo)
{
    ListWindow t;
    QStringList entries;
    for (int i = 1; i <= 10; ++i)
        entries << numbered(i);
    t.fill(entries);
    const struct {
        std::initializer_list<int> clicked;
        QList<int> after;
    } ranges[] = {
        {{3, 7}, {3, 4, 5, 6, 7}},
        {{3, 7, 9}, {3, 4, 5, 6, 7}},
        {{5}, {5}},
        {{}, {}},
    };
    for (const auto& r : ranges) {
        // Each round starts from no selection. The range runs from the first to the second
        // selected row, a single row stays as it is, and no selection stays empty.
        t.list()->clearSelection();
        ctrlClickRows(t.list(), r.clicked);
        t.menus().pop_menu_selectaear->trigger();
        EXPECT_EQ(selectedRows(t.list()), r.after);
    }
    t.menus().pop_menu_selectall->trigger();
    EXPECT_EQ(selectedRows(t.list()).size(), 10);
    t.menus().pop_menu_selectno->trigger();
    EXPECT_TRUE(selectedRows(t.list()).isEmpty());
}

TEST(PlayOne, TheCurrentEntryLoopsInPlayModeTwelve)
{
    const struct {
        const char* entry;
        const char* address;
        const char* shown;  // in the caption
        const char* search;
    } cases[] = {
        {"http://h/song.rm[My song]", "http://h/song.rm", "[My song]", "My song"},
        {"http://h/Song.MP3", "http://h/Song.MP3", "song", "song"},
        {"C:\\音乐\\歌.wav[[]]", "C:\\音乐\\歌.wav", "[[]]", ""},
    };
    // The bracketed part is cut from the address for the player. The caption shows it with its
    // brackets and the search box without them. An entry without a name shows its lower-cased base
    // name, and "[[]]" leaves the search empty.
    for (const auto& c : cases) {
        ListWindow t;
        // Row 0 is a page, so the checks see the current row being played, not the first one.
        t.fill({QStringLiteral("http://h/page.htm"), QString::fromUtf8(c.entry)});
        clickRow(t.list(), 1);
        // State is set beforehand so the checks show which of it the command resets and which it
        // leaves.
        t.ui().rtfTEXT->setText(QStringLiteral("old text"));
        t.g().wave_PAUSE = true;
        t.f().bar_CLEAN = true;
        t.g().song_NOW = 7;
        t.f().stall_TICKS = 4;
        t.menus().pop_menu_play->trigger();

        // Playing one entry seeks to 1 before play, which the play-list commands do not do.
        EXPECT_EQ(t.player.calls, (QStringList{"stop", QStringLiteral("setSource ") + QString::fromUtf8(c.address),
                                               "seek 1", "play"}));
        EXPECT_EQ(t.g().play_mod, 12);
        EXPECT_FALSE(t.g().wave_PAUSE);
        EXPECT_FALSE(t.f().bar_CLEAN);
        EXPECT_EQ(t.ui().rtfTEXT->text(), QString());
        EXPECT_EQ(t.ui().text_song->currentText(), QString::fromUtf8(c.search));
        // Three spaces separate title and name here, and four do for the play-list commands.
        EXPECT_EQ(t.m().caption(), kTitle + QStringLiteral("   ") + QString::fromUtf8(c.shown));
        EXPECT_FALSE(enabled(t.menus().menu_repeat));
        EXPECT_FALSE(enabled(t.menus().menu_show));
        EXPECT_FALSE(enabled(t.menus().menu_txt));
        EXPECT_EQ(t.eVoice().calls, QStringList{"purge"});
        EXPECT_EQ(t.cnVoice().calls, QStringList{"purge"});
        // The play list stays as it was.
        EXPECT_EQ(t.g().song_NOW, 7);
        EXPECT_EQ(t.f().stall_TICKS, 4);
        EXPECT_TRUE(t.dialogs.messages().isEmpty());
    }
}

TEST(PlayOne, AnEntryThePlayerCannotPlayIsRefusedButTheReadersStillStop)
{
    ListWindow t;
    // Three refusals: an empty list, a filled list with no current row, and a .txt entry. The
    // player is never touched, and play_mod keeps its starting -1.
    t.menus().pop_menu_play->trigger();
    t.fill({QStringLiteral("http://h/lesson.txt[课文]"), numbered(2)});
    t.menus().pop_menu_play->trigger();  // no current entry
    clickRow(t.list(), 0);
    t.menus().pop_menu_play->trigger();
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"没有文件列表！", "我不会播放此文件,用其他方法",
                                                 "我不会播放此文件,用其他方法"}));
    EXPECT_TRUE(t.player.calls.isEmpty());
    EXPECT_EQ(t.g().play_mod, -1);
    EXPECT_TRUE(enabled(t.menus().menu_repeat));
    // Only two of the three refusals stop the readers.
    EXPECT_EQ(t.eVoice().calls, (QStringList{"purge", "purge"}));
    EXPECT_EQ(t.cnVoice().calls, (QStringList{"purge", "purge"}));
}

TEST(PlayList, PlayAllKeepsThePlayableEntriesAndStartsWithTheFirst)
{
    ListWindow t;
    t.fill({QStringLiteral("http://h/A.mp3[甲]"), QStringLiteral("http://h/b.htm[页]"), QStringLiteral("http://h/c.rm")});
    t.ui().rtfTEXT->setText(QStringLiteral("old text"));
    t.g().wave_PAUSE = true;
    t.f().stall_TICKS = 9;
    t.menus().pop_menu_playall->trigger();

    // The page row is skipped. song_LIST is one-based and holds the two playable entries, with the
    // first of them current.
    EXPECT_EQ(t.g().song_NUM, 2);
    EXPECT_EQ(t.g().song_NOW, 1);
    EXPECT_EQ(t.g().song_LIST[1], QStringLiteral("http://h/A.mp3[甲]"));
    EXPECT_EQ(t.g().song_LIST[2], QStringLiteral("http://h/c.rm"));
    EXPECT_EQ(t.g().play_mod, 14);
    // stall_TICKS starts again from 0 for the new play list.
    EXPECT_EQ(t.f().stall_TICKS, 0);
    EXPECT_FALSE(t.g().wave_PAUSE);
    EXPECT_FALSE(t.f().bar_CLEAN);
    // There is no seek, unlike playing one entry.
    EXPECT_EQ(t.player.calls, (QStringList{"stop", "setSource http://h/A.mp3", "play"}));
    EXPECT_EQ(t.ui().rtfTEXT->text(), QString());
    EXPECT_EQ(t.ui().text_song->currentText(), QStringLiteral("甲"));
    EXPECT_EQ(t.m().caption(), kTitle + QStringLiteral("    [甲]"));
    EXPECT_FALSE(enabled(t.menus().menu_repeat));
    EXPECT_FALSE(enabled(t.menus().menu_show));
    EXPECT_FALSE(enabled(t.menus().menu_txt));
    EXPECT_EQ(t.eVoice().calls, QStringList{"purge"});
    EXPECT_EQ(t.cnVoice().calls, QStringList{"purge"});

    // The play list is a copy: the panel may change while it plays.
    t.fill({numbered(1)});
    EXPECT_EQ(t.g().song_LIST[2], QStringLiteral("http://h/c.rm"));
}

TEST(PlayList, PlaySelectedTakesOnlyTheSelectedPlayableEntries)
{
    ListWindow t;
    t.fill({numbered(1), QStringLiteral("http://h/b.htm"), numbered(3), numbered(4), QStringLiteral("http://h/e.txt")});
    // Rows 1 and 4 are a page and a .txt, so only row 3 reaches the play list.
    ctrlClickRows(t.list(), {1, 3, 4});
    t.menus().pop_menu_playselect->trigger();
    EXPECT_EQ(t.g().song_NUM, 1);
    EXPECT_EQ(t.g().song_LIST[1], numbered(4));
    EXPECT_EQ(t.player.calls, (QStringList{"stop", "setSource http://h/4.mp3", "play"}));
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

TEST(PlayList, NothingToPlayLeavesThePlayerAlone)
{
    const struct {
        const char* name;
        QStringList entries;
        std::initializer_list<int> selected;
        QAction* MainMenus::*item;
    } cases[] = {
        {"empty list, all", {}, {}, &MainMenus::pop_menu_playall},
        {"empty list, selected", {}, {}, &MainMenus::pop_menu_playselect},
        {"nothing selected", {"http://h/1.mp3"}, {}, &MainMenus::pop_menu_playselect},
        {"only pages selected", {"http://h/1.mp3", "http://h/b.htm"}, {1}, &MainMenus::pop_menu_playselect},
        {"no playable entry", {"http://h/a.txt", "http://h/b.htm"}, {}, &MainMenus::pop_menu_playall},
    };
    for (const auto& c : cases) {
        ListWindow t;
        t.fill(c.entries);
        ctrlClickRows(t.list(), c.selected);
        // play_mod is set to 10 so the checks show that a refused command leaves it alone.
        t.g().play_mod = 10;
        (t.menus().*c.item)->trigger();
        // Every case, from an empty list to selections without a playable entry, ends in the same
        // message.
        EXPECT_EQ(t.dialogs.messages(), QStringList{"没有文件！"}) << c.name;
        EXPECT_TRUE(t.player.calls.isEmpty()) << c.name;
        EXPECT_EQ(t.g().play_mod, 10) << c.name;
        EXPECT_EQ(t.g().song_NUM, 0) << c.name;
    }
}

TEST(PlayList, LoopFromTheCurrentEntryStartsAtItsPlaceAmongThePlayableOnes)
{
    ListWindow t;
    t.fill({QStringLiteral("http://h/A.mp3"), QStringLiteral("http://h/B.txt"), QStringLiteral("http://h/C.rm[丙]")});
    // Row 2 is the second playable entry. So the loop starts at song_NOW 2, with all playable rows
    // in the list and not just those from it onward.
    clickRow(t.list(), 2);
    t.f().stall_TICKS = 3;
    t.g().wave_PAUSE = true;
    t.menus().menu_circle->trigger();

    EXPECT_EQ(t.g().song_NUM, 2);
    EXPECT_EQ(t.g().song_NOW, 2);
    EXPECT_EQ(t.g().song_LIST[1], QStringLiteral("http://h/A.mp3"));
    EXPECT_EQ(t.g().song_LIST[2], QStringLiteral("http://h/C.rm[丙]"));
    EXPECT_EQ(t.g().play_mod, 14);
    EXPECT_EQ(t.f().stall_TICKS, 0);
    EXPECT_FALSE(t.g().wave_PAUSE);
    // It plays the current entry, not the first of the play list.
    EXPECT_EQ(t.player.calls, (QStringList{"stop", "setSource http://h/C.rm", "play"}));
    EXPECT_EQ(t.ui().text_song->currentText(), QStringLiteral("丙"));
    EXPECT_EQ(t.m().caption(), kTitle + QStringLiteral("    [丙]"));
    EXPECT_EQ(t.eVoice().calls, QStringList{"purge"});
}

TEST(PlayList, LoopNeedsAPlayableCurrentEntryAndOtherwiseChangesNothing)
{
    ListWindow t;
    // Three refusals: no list, a filled list without a current row, and a .txt current row. Unlike
    // playing one entry, none of them clears the text, touches the player or stops the readers.
    t.menus().menu_circle->trigger();
    t.fill({QStringLiteral("http://h/A.mp3"), QStringLiteral("http://h/B.txt")});
    t.ui().rtfTEXT->setText(QStringLiteral("kept"));
    t.g().play_mod = 10;
    t.menus().menu_circle->trigger();  // no current entry
    clickRow(t.list(), 1);
    t.menus().menu_circle->trigger();
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"没有文件！", "没有选择文件！", "我不会播放此文件,用其他方法"}));
    EXPECT_TRUE(t.player.calls.isEmpty());
    EXPECT_EQ(t.g().play_mod, 10);
    EXPECT_EQ(t.g().song_NUM, 0);
    EXPECT_EQ(t.ui().rtfTEXT->text(), QStringLiteral("kept"));
    EXPECT_TRUE(t.eVoice().calls.isEmpty());
}

}  // namespace
