// The search side of the main window on fakes: the song box's lists through their menu
// items, the searches through the buttons and the pop-up, Enter in the song box, the
// extractors on the list panel and the link pages.
#include "tests/main/browse/search_window.h"

#include "platform/runtime/vb_error.h"
#include "platform/widgets/history_combo_box.h"
#include "tests/main/main_window_fixture.h"

#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// This is the text ErrorReporter shows for VB error `number`: its description with an empty third
// part. Tests compare the shown messages against it.
QString box(int number) { return ErrorReporter::boxText(number, vb::errorDescription(number), QString()); }

// Builds n GBK lines "歌手1" to "歌手n", each quoted and ending in CRLF, to test the thousand-entry
// cap.
QByteArray listOf(int n)
{
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += gbk::encode(QStringLiteral("\"歌手%1\"\r\n").arg(i));
    return bytes;
}

// One song-box loader. `name` labels failures, `item` is the menu action that runs it, and
// `folder` is where its file is written under the temporary program folder. `keywords` marks the
// keyword loader, whose results have their own column in the cases below.
struct Kind {
    const char* name;
    QAction* item;
    QString folder;
    bool keywords;
};

// The keyword loader drops the file's first entry in the three-line cases and keeps every entry in
// the shorter ones. Empty entries never reach the box. The cases run in sequence, so a case that
// expects 雨一直下 proves the loader itself replaced the previous case's text.
TEST(SongBoxLists, TheThreeLoadersThroughTheirMenuItems)
{
    SearchWindow t;
    const Kind kinds[] = {
        {"singers", t.menus().menu_sing_0, QStringLiteral("歌手列表"), false},
        {"songs", t.menus().menu_song_0, QStringLiteral("歌曲列表"), false},
        {"keywords", t.menus().pop_menu_open_keyword, QStringLiteral("网站/关键字列表"), true},
    };
    const struct {
        QByteArray file;
        QStringList items;  // as a singer or song list
        QString text;
        QStringList keywordItems;
        QString keywordText;
    } cases[] = {
        {gbk::encode(QStringLiteral("\"甲甲\"\r\n\"乙乙\"\r\n\"丙丙\"\r\n")), {"甲甲", "乙乙", "丙丙"}, "乙乙", {"乙乙", "丙丙"}, "丙丙"},
        {gbk::encode(QStringLiteral("\"甲甲\"\r\n")), {"甲甲"}, "雨一直下", {"甲甲"}, "雨一直下"},
        {gbk::encode(QStringLiteral("\"甲甲\"\r\n\"乙乙\"\r\n")), {"甲甲", "乙乙"}, "雨一直下", {"甲甲", "乙乙"}, "雨一直下"},
        // One character, empty, two characters.
        {"\"a\"\r\n\"\"\r\n\"ab\"\r\n", {"a", "ab"}, "雨一直下", {"ab"}, "雨一直下"},
        // An unquoted comma parts two entries.
        {gbk::encode(QStringLiteral("甲甲,乙乙\r\n\"丙,丙\"\r\n")), {"甲甲", "乙乙", "丙,丙"}, "乙乙", {"乙乙", "丙,丙"}, "丙,丙"},
    };
    // Every loader runs over every case, with the file rewritten at the same path in its own
    // folder. None of these loads may show a message.
    for (const Kind& k : kinds) {
        for (const auto& c : cases) {
            const QString path = t.tmp.writeBytes(k.folder + QStringLiteral("/表.txt"), c.file);
            t.dialogs.answerFile(path);
            k.item->trigger();
            EXPECT_EQ(t.songBoxItems(), k.keywords ? c.keywordItems : c.items) << k.name;
            EXPECT_EQ(t.songBox()->currentText(), k.keywords ? c.keywordText : c.text) << k.name;
        }
        EXPECT_TRUE(t.dialogs.messages().isEmpty()) << k.name;
    }

    // Each dialog starts in its list's folder, whatever the folder setting says.
    t.f().wave_DIR = false;
    t.dialogs.clear();
    const struct {
        QAction* item;
        const char* filter;
        const char* name;
        QString folder;
    } dialogs[] = {
        {t.menus().menu_sing_0, "歌手列表文件*.txt|*.txt", "我喜欢的歌手.txt", t.tmp.path("歌手列表")},
        {t.menus().menu_song_0, "歌曲列表文件*.txt|*.txt", "我喜欢的歌曲.txt", t.tmp.path("歌曲列表")},
        {t.menus().pop_menu_open_keyword, "关键字列表文件*.txt|*.txt", "关键字列表1.txt", t.tmp.path("网站/关键字列表")},
    };
    // An empty answer cancels each dialog, so only the request is checked. The title is the same
    // for all three loaders, while filter, default name and start folder differ.
    for (const auto& d : dialogs) {
        t.dialogs.clear();
        t.dialogs.answerFile(QString());
        d.item->trigger();
        ASSERT_EQ(t.dialogs.calls().size(), 1);
        const FileDialogRequest& r = t.dialogs.calls().first().request;
        EXPECT_EQ(r.title, QStringLiteral("请选择你要打开的关键字列表文件"));
        EXPECT_EQ(r.filter, QString::fromUtf8(d.filter));
        EXPECT_EQ(r.defaultName, QString::fromUtf8(d.name));
        EXPECT_EQ(r.startFolder, d.folder);
    }
}

// For n = 1200 the singer loader keeps 1000 entries and the keyword loader 999, because it drops
// the first. In both, the box text becomes the box's second item: 歌手2 or 歌手3. The warning appears
// once a file reaches 1000 entries, including exactly 1000.
TEST(SongBoxLists, AThousandEntriesAtMost)
{
    SearchWindow t;
    for (const int n : {999, 1000, 1200}) {
        for (const bool keywords : {false, true}) {
            t.dialogs.clear();
            t.dialogs.answerFile(t.tmp.writeBytes(QStringLiteral("歌手列表/多.txt"), listOf(n)));
            (keywords ? t.menus().pop_menu_open_keyword : t.menus().menu_sing_0)->trigger();
            const int taken = std::min(n, 1000);
            EXPECT_EQ(t.songBox()->count(), keywords ? taken - 1 : taken) << n;
            EXPECT_EQ(t.songBox()->currentText(), keywords ? QStringLiteral("歌手3") : QStringLiteral("歌手2"));
            EXPECT_EQ(t.dialogs.messages(),
                      n >= 1000 ? QStringList{QStringLiteral("超过1000的记录将不被读入！")} : QStringList())
                << n;
        }
    }
}

// A missing file shows error 53 and leaves the items and the typed text as they were.
TEST(SongBoxLists, ANoEntryFileOrAMissingOneLeavesTheText)
{
    SearchWindow t;
    t.songBox()->addItems({"旧的", "列表"});
    t.songBox()->setEditText(QStringLiteral("我的歌"));

    t.dialogs.answerFile(t.tmp.path(QStringLiteral("歌手列表/没有.txt")));
    t.menus().menu_sing_0->trigger();
    EXPECT_EQ(t.dialogs.messages(), QStringList{box(53)});
    EXPECT_EQ(t.songBoxItems(), (QStringList{"旧的", "列表"}));
    EXPECT_EQ(t.songBox()->currentText(), QStringLiteral("我的歌"));

    // Two cases end in error 380: a song list holding only empty entries, and a two-line keyword
    // list. Both clear the box's items but keep the typed text. The dialog's answer decides which
    // file is read, so both cases can use the song-list folder.
    for (const auto& [item, bytes] : {std::pair{t.menus().menu_song_0, QByteArray("\"\"\r\n\"\"\r\n")},
                                      std::pair{t.menus().pop_menu_open_keyword, QByteArray("\"a\"\r\nb\r\n")}}) {
        t.dialogs.clear();
        t.dialogs.answerFile(t.tmp.writeBytes(QStringLiteral("歌曲列表/空.txt"), bytes));
        item->trigger();
        EXPECT_EQ(t.dialogs.messages(), QStringList{box(380)});
        EXPECT_EQ(t.songBox()->count(), 0);
        EXPECT_EQ(t.songBox()->currentText(), QStringLiteral("我的歌"));
    }
}

// These are real mouse clicks. The right button must pop up exactly this menu before the item is
// clicked by its caption. After the last click, no pop-up may remain open.
TEST(SongBoxLists, TheOpenButtonsPopUpWithRealClicks)
{
    SearchWindow t;
    QMenu* menu = t.menus().pop_menu_cmd_open;
    t.dialogs.answerFile(t.tmp.writeBytes(QStringLiteral("歌手列表/a.txt"), gbk::encode("\"甲甲\"\r\n\"乙乙\"\r\n\"丙丙\"\r\n")));
    clickPopupItem(t.ui().CMD_OPEN, menu, QStringLiteral("打开歌手列表"));
    EXPECT_EQ(t.songBox()->currentText(), QStringLiteral("乙乙"));
    t.dialogs.answerFile(t.tmp.writeBytes(QStringLiteral("歌曲列表/b.txt"), gbk::encode("\"子子\"\r\n\"丑丑\"\r\n\"寅寅\"\r\n")));
    clickPopupItem(t.ui().CMD_OPEN, menu, QStringLiteral("打开歌曲列表"));
    EXPECT_EQ(t.songBox()->currentText(), QStringLiteral("丑丑"));
    t.dialogs.answerFile(t.tmp.writeBytes(QStringLiteral("网站/关键字列表/c.txt"), gbk::encode("\"一一\"\r\n\"二二\"\r\n\"三三\"\r\n")));
    clickPopupItem(t.ui().CMD_OPEN, menu, QStringLiteral("打开关键字表"));
    EXPECT_EQ(t.songBoxItems(), (QStringList{"二二", "三三"}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The song search and lyric search buttons navigate with the settings base plus their query and
// the GBK-escaped text. The address bar shows the last address, and the browser ends up visible.
TEST(WebSearches, ButtonsAndThePopUpNavigateWithTheSongBoxText)
{
    SearchWindow t;
    t.songBox()->setEditText(QStringLiteral("雨一直下"));
    const QString rain = QStringLiteral("%D3%EA%D2%BB%D6%B1%CF%C2");
    // The base is read back from the settings, not set here, so the test follows whatever the
    // fixture holds.
    const QString mp3 = t.settings.get(Setting::SearchBaiduMp3);

    t.ui().Cmd_searchsong->click();
    t.ui().Cmd_searchWORD->click();
    EXPECT_EQ(t.browser.calls, (QStringList{"navigate " + mp3 + "m?tn=baidump3&ct=134217728&rn=&word=" + rain,
                                            "navigate " + mp3 + "m?tn=baidump3lyric&ct=150994944&rn=10&word=" + rain}));
    EXPECT_EQ(t.ui().cboAddress->currentText(), mp3 + "m?tn=baidump3lyric&ct=150994944&rn=10&word=" + rain);
    EXPECT_TRUE(t.browser.visible());

    QMenu* menu = t.menus().pop_menu_Cmd_searchsong;
    QStringList captions;
    // Only visible items count as captions. The menu may hold hidden actions too.
    for (QAction* item : menu->actions()) {
        if (item->isVisible())
            captions << item->text();
    }
    EXPECT_EQ(captions, (QStringList{"单词搜索", "百度网页", "GOOGLE搜索", "搜狐搜索", "网易搜索", "雅虎搜索", "新浪搜索", "搜刮搜索"}));
    const struct {
        const char* caption;
        Setting base;
        const char* query;
    } engines[] = {
        {"百度网页", Setting::SearchBaiduWeb, "baidu?tn=baidu&cl=3&word="},
        {"GOOGLE搜索", Setting::SearchGoogle, "search?hl=zh-CN&inlang=zh-CN&ie=GB2312&q="},
        {"搜狐搜索", Setting::SearchSohu, "cgi-bin/pagesearch.cgi?tn=sohu&si=gi&word="},
        {"网易搜索", Setting::SearchNetEase, "psearch.php?q="},
        {"雅虎搜索", Setting::SearchYahooChina, "search/gb?p="},
        {"新浪搜索", Setting::SearchSina, "cgi-bin/webpage/webpage.cgi?word="},
        {"搜刮搜索", Setting::SearchSogua, "search/search.asp?key="},
    };
    // An empty song box searches all the same.
    t.songBox()->setEditText(QString());
    // With an empty text each address ends at the query key, so only the prefix is compared. Each
    // item must navigate exactly once.
    for (const auto& e : engines) {
        t.browser.calls.clear();
        clickPopupItem(t.ui().Cmd_searchsong, menu, QString::fromUtf8(e.caption));
        ASSERT_EQ(t.browser.calls.size(), 1) << e.caption;
        EXPECT_TRUE(t.browser.calls.first().startsWith("navigate " + t.settings.get(e.base) + QString::fromUtf8(e.query)))
            << t.browser.calls.first().toStdString();
    }
}

// The page is filled from the shipped template and written under 帮助 before the browser goes there.
// "moon <river> x" has three words, so the four values are the whole text, "moon <river>", "x
// <river>" and "moon x", each escaped.
TEST(WebSearches, EnterInTheSongBoxShowsTheSongSearchPage)
{
    SearchWindow t;
    QFile shipped(qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content/配置/baiduword.html"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray tpl = shipped.readAll();
    t.tmp.writeBytes(QStringLiteral("配置/baiduword.html"), tpl);
    const QString page = t.tmp.path(QStringLiteral("帮助/baiduword.html"));

    // The window must be active for the click to give focus. The focus may land on a child of the
    // combo box, such as its line edit, which is why the ancestor check is there.
    t.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
    QTest::mouseClick(t.songBox(), Qt::LeftButton, Qt::NoModifier, QPoint(10, t.songBox()->height() / 2));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_TRUE(focused == t.songBox() || t.songBox()->isAncestorOf(focused));
    QTest::keyClicks(focused, QStringLiteral("moon <river> x"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(t.browser.calls, QStringList{"navigate " + page});
    EXPECT_EQ(t.ui().cboAddress->currentText(), page);
    const QByteArray written = TempProgramFolder::readBytes(page);
    const QString text = gbk::decode(written);
    EXPECT_EQ(text.count(QStringLiteral("songnamesongname")), 0);
    EXPECT_EQ(text.count(QStringLiteral("value=\"moon &lt;river&gt; x\"")), 1);
    EXPECT_EQ(text.count(QStringLiteral("value=\"moon &lt;river&gt;\"")), 1);
    EXPECT_EQ(text.count(QStringLiteral("value=\"x &lt;river&gt;\"")), 1);
    EXPECT_EQ(text.count(QStringLiteral("value=\"moon x\"")), 1);

    // Without a template: the error's text in a box, and the browser stays.
    QFile::remove(t.tmp.path(QStringLiteral("配置/baiduword.html")));
    t.browser.calls.clear();
    // The keypad's Enter key starts the song search just as Return does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    // Here the message is the bare description of error 53, not the box(53) text used elsewhere.
    EXPECT_EQ(t.dialogs.messages(), QStringList{vb::errorDescription(53)});
    EXPECT_TRUE(t.browser.calls.isEmpty());
    EXPECT_FALSE(QFile::exists(page));
}

// This test builds the full main window. The word search opens the OnlineDictionary setting's
// address through the shell, not the browser.
TEST(WebSearches, WordSearchOpensTheOnlineDictionaryInTheWindow)
{
    MainWindowFixture t;
    Frm_netplay& w = t.make();
    w.show();
    clickPopupItem(t.ui().Cmd_searchsong, t.ui().menus.pop_menu_Cmd_searchsong, QStringLiteral("单词搜索"));
    EXPECT_EQ(t.shell.opened, QStringList{t.settings.get(Setting::OnlineDictionary)});
}

// A page file as a server sent it.
QString pageFile(SearchWindow& t, const QString& source)
{
    // Every call overwrites the same file under 帮助.
    return t.tmp.writeBytes(QStringLiteral("帮助/tempPAGE.TXT"), gbk::encode(source));
}

// Each extractor replaces the list with what it finds and returns 1. The first extractor drops the
// htm address but joins the text after it into the mp3 entry's name. The anchor extractor keeps
// "一页" from "第一页".
TEST(Extractors, OnTheListPanel)
{
    SearchWindow t;
    PageLinks& links = t.search().links;
    const QStringList old = {"http://old/1.mp3[旧]", "http://old/2.mp3[旧]"};

    t.fill(old);
    EXPECT_EQ(links.net_getDOWNloadFILEname(pageFile(t, R"("http://h/a.mp3"甲 "http://h/b.htm"乙)")), 1);
    EXPECT_EQ(t.entries(), QStringList{"http://h/a.mp3[甲 乙]"});
    EXPECT_EQ(links.net_getDOWNloadFILEname3(pageFile(t, R"(<a href="http://h/a.htm">第一页</a>)")), 1);
    EXPECT_EQ(t.entries(), QStringList{"http://h/a.htm[一页]"});
    EXPECT_TRUE(t.dialogs.messages().isEmpty());

    // Nothing found: the old entries are back.
    t.fill(old);
    // The href's quote is never closed, so nothing is found.
    EXPECT_EQ(links.net_getDOWNloadFILEname2(pageFile(t, R"(<a href="http://h/a.mp3>歌</a>)")), 0);
    EXPECT_EQ(t.entries(), old);
    EXPECT_EQ(t.dialogs.messages(), QStringList{"没有本程序支持的文件类型记录，或发生错误！"});

    // The cap.
    t.dialogs.clear();
    // 600 zero-padded addresses: the list keeps 500 and warns.
    QString many;
    for (int i = 0; i < 600; ++i)
        many += QStringLiteral(R"("http://h/%1.mp3")").arg(i, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(links.net_getDOWNloadFILEname2(pageFile(t, many)), 1);
    EXPECT_EQ(t.list()->count(), 500);
    EXPECT_EQ(t.dialogs.messages(), QStringList{"超过500的记录将不被提取！"});

    // No page file, or a list too long to keep aside: reported before the list is touched.
    t.dialogs.clear();
    t.fill(old);
    QFile::remove(links.pageFile());
    EXPECT_EQ(links.net_getDOWNloadFILEname(links.pageFile()), 0);
    EXPECT_EQ(t.entries(), old);
    QStringList full;
    for (int i = 0; i < 501; ++i)
        full << QStringLiteral("http://old/%1.mp3").arg(i);
    t.fill(full);
    EXPECT_EQ(links.net_getDOWNloadFILEname(pageFile(t, R"("http://h/a.mp3"甲)")), 0);
    EXPECT_EQ(t.entries(), full);
    EXPECT_EQ(t.dialogs.messages(), (QStringList{box(53), box(9)}));
}

TEST(Extractors, TheMediaExtractorGivesUpAfterTwentySeconds)
{
    SearchWindow t;
    PageLinks& links = t.search().links;
    const QStringList old = {"http://old/1.mp3[旧]"};
    const QString page = pageFile(t, R"("http://h/a.mp3"甲 "http://h/b.mp3"乙 "http://h/c.mp3"丙)");

    // 9.999 s pass at every look at the clock: the third look is past 20 s.
    t.clock.monotonicStep = 9999;
    t.fill(old);
    EXPECT_EQ(links.net_getDOWNloadFILEname(page), 0);
    EXPECT_EQ(t.entries(), old);
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls().first().text, QStringLiteral("超时，可能是没有有效地址！"));
    EXPECT_EQ(t.dialogs.calls().first().icon, MsgIcon::Critical);

    // The others take no time limit.
    t.dialogs.clear();
    EXPECT_EQ(links.net_getDOWNloadFILEname2(page), 1);
    EXPECT_EQ(t.list()->count(), 3);
    // Time that passes slowly enough is no time-out.
    t.clock.monotonicStep = 1;
    EXPECT_EQ(links.net_getDOWNloadFILEname(page), 1);
    EXPECT_EQ(t.list()->count(), 3);
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

TEST(LinkPages, TheShownPageAddedToAChosenPage)
{
    SearchWindow t;
    const QByteArray original = gbk::encode(QStringLiteral("<meta charset=gbk><p>英语网站<p>"));
    const QString page = t.tmp.writeBytes(QStringLiteral("网站/英语网站.html"), original);
    // The fake page's title "<标题>" is what the name box offers.
    t.browser.pages.insert(QStringLiteral("http://a/?x=1&y=2"), {QStringLiteral("<标题>"), QString()});
    t.ui().cboAddress->setEditText(QStringLiteral("http://a/?x=1&y=2"));
    t.browser.navigate(QStringLiteral("http://a/?x=1&y=2"));
    t.browser.finishLoad();

    // The name box offers the page's title; taken as it stands, it is escaped in the page.
    t.dialogs.answerFile(page);
    // allowUnscripted lets the name box return its offered text, since no input answer is queued.
    t.dialogs.allowUnscripted();
    t.ui().CMD_SHAKHAND->click();
    t.dialogs.allowUnscripted(false);
    EXPECT_EQ(TempProgramFolder::readBytes(page),
              original + gbk::encode(QStringLiteral("\r\n</p><a href=\"http://a/?x=1&amp;y=2\">&lt;标题&gt;</a>")));
    // Two dialogs appear: a save dialog that starts in 网站, offers the chosen page's name and does
    // not ask before overwriting, then the name box.
    ASSERT_EQ(t.dialogs.calls().size(), 2);
    const FileDialogRequest& r = t.dialogs.calls().at(0).request;
    EXPECT_EQ(t.dialogs.calls().at(0).kind, FakeDialogs::Kind::SaveFile);
    EXPECT_EQ(r.title, QStringLiteral("保存本页连接到"));
    EXPECT_EQ(r.startFolder, t.tmp.path(QStringLiteral("网站")));
    EXPECT_EQ(r.defaultName, QStringLiteral("英语网站.html"));
    EXPECT_EQ(r.filter, QStringLiteral("主页文件*.htm*.html|*.htm;*.html"));
    EXPECT_FALSE(r.askOverwrite);
    EXPECT_EQ(t.dialogs.calls().at(1).text, QStringLiteral("输入你要保存的连接中文名字"));

    // A name left empty: the page stays; a page that does not exist is error 53 and the
    // next default all the same.
    const QByteArray once = TempProgramFolder::readBytes(page);
    t.dialogs.clear();
    t.dialogs.answerFile(page);
    t.dialogs.answerInput(QString());
    t.ui().CMD_SHAKHAND->click();
    EXPECT_EQ(TempProgramFolder::readBytes(page), once);
    // A missing page shows error 53 and is not created. The next dialog still offers that missing
    // path as its default name.
    const QString missing = t.tmp.path(QStringLiteral("网站/没有.html"));
    t.dialogs.answerFile(missing);
    t.ui().CMD_SHAKHAND->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{box(53)});
    EXPECT_FALSE(QFile::exists(missing));
    t.dialogs.answerFile(QString());
    t.ui().CMD_SHAKHAND->click();
    EXPECT_EQ(t.dialogs.calls().last().request.defaultName, missing);

    // No address: no dialog. The browser hidden: said so.
    t.dialogs.clear();
    // With an empty address the button does nothing, and with the browser hidden it shows a
    // critical message instead.
    t.ui().cboAddress->setEditText(QString());
    t.ui().CMD_SHAKHAND->click();
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
    t.browser.setVisible(false);
    t.ui().CMD_SHAKHAND->click();
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls().first().text, QStringLiteral("没有看见网页！"));
    EXPECT_EQ(t.dialogs.calls().first().icon, MsgIcon::Critical);
}

}  // namespace
