// The resource browser's window: its start, the address history and the loading
// indicator, the navigation buttons, the search panel with the keyword history and its
// file, the exit, and the other windows made on first use.
#include "fetch/frm_down_data.h"
#include "platform/runtime/vb_error.h"
#include "tests/fetch/fetch_rig.h"
#include "tests/support/vb_error_of.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The window caption once started; each caption check below adds four spaces and then the page
// name, the connecting text or the address.
const QString kTitle = QStringLiteral("Fetchora(VER1.04)");

// Reads the run file as Latin-1 bytes. It holds "1" in quotes while the window is open and "0"
// only after a confirmed exit, so every exit test reads it on both sides of the answer.
QString runFile(const FetchRig& t) { return QString::fromLatin1(TempProgramFolder::readBytes(t.tmp.folder().runFile("Fetchora"))); }

TEST(FetchoraStart, AnnouncesItselfOpensTheSiteAndReadsTheKeywords)
{
    FetchRig t;
    // Calls Form_Load directly, not load(), so that the start's own box, timer and file writes can
    // be seen before anything forgets them.
    t.window->Form_Load();
    EXPECT_TRUE(t.window->timTimer->isActive());
    // The loading timer is stopped by hand, so the indicator moves only when a test calls
    // timTimer_Timer.
    t.window->timTimer->stop();
    EXPECT_EQ(t.window->windowTitle(), kTitle);
    EXPECT_EQ(TempProgramFolder::readBytes(t.tmp.folder().verFile("Fetchora")), QByteArray("104\r\n"));
    EXPECT_EQ(runFile(t), QStringLiteral("\"1\"\r\n"));
    // The site without its trailing "/".
    EXPECT_EQ(t.browser->calls, QStringList{"navigate http://site.test"});
    EXPECT_TRUE(t.window->Frame_search->isHidden());
    EXPECT_TRUE(t.window->Option_baidu->isChecked());
    // No keyword file yet: the error box, and the keyword box keeps its first text.
    ASSERT_EQ(t.dialogs().calls().size(), 1);
    const FakeDialogs::Call& box = t.dialogs().calls().first();
    EXPECT_EQ(box.text, QStringLiteral("错误号：53\r\n错误信息：文件未找到\r\n打开关键字文件时发生错误"));
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    // The keyword box keeps the text it was built with but holds no items, since nothing was read.
    EXPECT_EQ(t.window->Cob_key->currentText(), QStringLiteral("大学英语自学教程"));
    EXPECT_EQ(t.window->Cob_key->count(), 0);

    // The caption and the first history entry appear only when the browser reports the load
    // finished, not when navigation starts.
    t.browser->finishLoad();
    EXPECT_EQ(t.window->windowTitle(), kTitle + QStringLiteral("    ") + t.browser->locationName());
    EXPECT_EQ(t.history(), QStringList{"http://site.test"});
}

TEST(FetchoraStart, KeywordListFiles)
{
    // Builds count keywords, each made of a word and its number, so no record is too short to be
    // read.
    const auto numbered = [](int count) {
        QStringList list;
        for (int i = 1; i <= count; ++i)
            list << QStringLiteral("关键字%1").arg(i);
        return list;
    };
    {
        SCOPED_TRACE("short records are passed over, the first keyword shows");
        FetchRig t;
        // "a" and the empty record are under two characters and are dropped without a box; the
        // first kept keyword becomes the shown text.
        t.load({QStringLiteral("a"), QString(), QStringLiteral("ab"), QStringLiteral("听力")});
        QStringList list;
        for (int i = 0; i < t.window->Cob_key->count(); ++i)
            list << t.window->Cob_key->itemText(i);
        EXPECT_EQ(list, (QStringList{"ab", "听力"}));
        EXPECT_EQ(t.window->Cob_key->currentText(), QStringLiteral("ab"));
        EXPECT_TRUE(t.dialogs().calls().isEmpty());
    }
    // A file of exactly 1000 keywords warns just like one of 1200: the list counts as full once it
    // reaches 1000, and the items after that are not read.
    for (int count : {1000, 1200}) {
        SCOPED_TRACE(count);
        FetchRig t;
        t.load(numbered(count));
        EXPECT_EQ(t.window->Cob_key->count(), 1000);
        EXPECT_EQ(t.dialogs().messages(), QStringList{"超过1000的记录将不被读入！"});
    }
    {
        SCOPED_TRACE("no keyword of two characters: the box, and the program goes on");
        FetchRig t;
        // Every record is too short, so the list is empty; this is reported with the same
        // open-error box as a missing file, and the box stays without items.
        t.load({QStringLiteral("a"), QStringLiteral("b")});
        ASSERT_EQ(t.dialogs().calls().size(), 1);
        EXPECT_TRUE(t.dialogs().calls().first().text.endsWith(QStringLiteral("打开关键字文件时发生错误")));
        EXPECT_EQ(t.window->Cob_key->count(), 0);
    }
}

TEST(FetchoraBrowsing, TheHistoryHoldsEachAddressOnceNewestFirst)
{
    FetchRig t;
    t.load();
    t.visit("http://a.test/");
    t.visit("http://b.test/");
    // Visiting a.test again moves it to the front rather than adding it twice.
    t.visit("http://a.test/");
    // The history compares addresses with case, so the upper-case host is a separate entry.
    t.visit("http://A.test/");
    EXPECT_EQ(t.history(), (QStringList{"http://A.test/", "http://a.test/", "http://b.test/", "http://site.test"}));
    // Five repeats of b.test leave a single entry for it, at the front.
    for (int i = 0; i < 5; ++i)
        t.visit("http://b.test/");
    EXPECT_EQ(t.history(), (QStringList{"http://b.test/", "http://A.test/", "http://a.test/", "http://site.test"}));
    // No history update is still in progress once the visits are done.
    EXPECT_FALSE(t.window->history_UPDATING());
}

TEST(FetchoraBrowsing, AChosenHistoryEntryIsVisitedOnce)
{
    FetchRig t;
    t.load();
    t.visit("http://a.test/");
    t.visit("http://b.test/");
    // Forgets the earlier calls, so only what the choice triggers is seen.
    t.forget();
    HistoryComboBox* box = t.window->txt_add;
    // b.test is newest at index 0, so index 1 is a.test. Setting the index alone does not
    // navigate; the activated signal does, as a real pick in the list would.
    box->setCurrentIndex(1);
    emit box->activated(1);
    EXPECT_EQ(t.browser->calls, QStringList{"navigate http://a.test/"});
    t.browser->finishLoad();
    // The finished load must not start a second navigation to the chosen entry.
    EXPECT_EQ(t.browser->calls, QStringList{"navigate http://a.test/"});
    EXPECT_EQ(t.history().first(), QStringLiteral("http://a.test/"));
}

TEST(FetchoraBrowsing, EnterInTheAddressBoxGoesThereOnce)
{
    FetchRig t;
    t.load();
    t.visit("http://a.test/");
    t.visit("http://b.test/");
    // Real key and mouse events need the window shown and active before the loop starts.
    t.window->show();
    t.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.window.get()));

    const struct {
        const char* address;
        Qt::Key key;
    } cases[] = {{"http://new.test/", Qt::Key_Return},
                 {"http://a.test/", Qt::Key_Return},  // an entry of the history, not the shown one
                 {"http://site.test", Qt::Key_Enter}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        t.forget();
        HistoryComboBox* box = t.window->txt_add;
        // Clicking inside the box gives focus to it or to its editor child, which is why the next
        // check accepts either.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, box->height() / 2));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus == box || box->isAncestorOf(focus));
        // Ctrl+A selects the old text, so the typed address replaces it.
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, QString::fromLatin1(c.address));
        // The keypad Enter key carries the keypad modifier, as a real keypad would send it.
        QTest::keyClick(focus, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(t.browser->calls, QStringList{QStringLiteral("navigate ") + c.address});
        t.browser->finishLoad();
        EXPECT_EQ(t.history().first(), QString::fromLatin1(c.address));
        // Whether the address is new or already in the history, it ends up first and appears
        // exactly once.
        EXPECT_EQ(t.history().count(QString::fromLatin1(c.address)), 1);
    }

    // Typing an address of the history and leaving the box goes nowhere.
    t.forget();
    // Focus is still in the address box from the last case.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("http://b.test/"));
    t.window->Cmd_goback->setFocus();
    QApplication::processEvents();
    // The focus must really have moved to the back button, or the empty call list below would
    // prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(t.window->Cmd_goback));
    EXPECT_TRUE(t.browser->calls.isEmpty());
}

TEST(FetchoraBrowsing, TheLoadingIndicatorAndTheCaption)
{
    FetchRig t;
    t.load();
    // The fake browser reports this name as the page's location name once the load finishes.
    t.browser->pages.insert("http://a.test/", {QStringLiteral("英语角"), {}});
    t.window->txt_add->setEditText("http://a.test/");
    t.window->txt_Add_CLICK();
    // Sending an address starts the loading timer again.
    EXPECT_TRUE(t.window->timTimer->isActive());
    t.window->timTimer_Timer();
    // One tick while the page is still loading shows the connecting text.
    EXPECT_EQ(t.window->windowTitle(), kTitle + QStringLiteral("    正在连接"));
    t.browser->finishLoad();
    EXPECT_EQ(t.window->windowTitle(), kTitle + QStringLiteral("    英语角"));
    // Text typed but not sent is thrown away on the next tick after the load: the box and the
    // caption return to the loaded address, and the timer stops.
    t.window->txt_add->setEditText("typed but not sent");
    t.window->timTimer_Timer();
    EXPECT_FALSE(t.window->timTimer->isActive());
    EXPECT_EQ(t.window->windowTitle(), kTitle + QStringLiteral("    http://a.test/"));
    EXPECT_EQ(t.window->txt_add->currentText(), QStringLiteral("http://a.test/"));

    // An empty address box goes nowhere; an address the browser refuses shows its error.
    t.forget();
    t.window->txt_add->setEditText(QString());
    t.window->txt_Add_CLICK();
    // An empty address makes no browser call at all.
    EXPECT_TRUE(t.browser->calls.isEmpty());
    // The fake browser refuses this address, and its error surfaces as one box.
    t.window->txt_add->setEditText("javascript:alert(1)");
    t.window->txt_Add_CLICK();
    EXPECT_EQ(t.dialogs().calls().size(), 1);
}

TEST(FetchoraBrowsing, NavigationButtons)
{
    FetchRig t;
    t.load();
    t.forget();
    // On the start page alone there is neither a back nor a forward page, so each button gives its
    // own message box.
    t.window->Cmd_goback->click();
    t.window->Cmd_GoForward->click();
    EXPECT_EQ(t.dialogs().messages(), (QStringList{"没有上一页！！", "没有下一页！！"}));

    t.visit("http://a.test/");
    t.forget();
    // After one visit, back and forward both work. Each load is finished before the next button,
    // so that every button makes exactly one call.
    t.window->Cmd_goback->click();
    t.browser->finishLoad();
    t.window->Cmd_GoForward->click();
    t.browser->finishLoad();
    t.window->Cmd_Stop->click();
    t.window->Cmd_Refresh->click();
    EXPECT_EQ(t.browser->calls, (QStringList{"back", "forward", "stop", "refresh"}));
    EXPECT_TRUE(t.dialogs().calls().isEmpty());

    // Finishes the refresh, so the home button starts from a loaded page.
    t.browser->finishLoad();
    t.forget();
    t.window->Cmd_GoHome->click();
    // Home goes to the site without its trailing slash, as at the start.
    EXPECT_EQ(t.browser->calls, QStringList{"navigate http://site.test"});
    t.window->menu_help->trigger();
    // Help opens in the shell, not in the browser, at the site's help page.
    EXPECT_EQ(t.fakes.shell.opened, QStringList{"http://site.test/help/helpdown.htm"});
}

TEST(FetchoraSearch, GoesToTheChosenEngineAndRemembersNewKeywords)
{
    const struct {
        // A pointer to the member, so that one loop can check each engine's option on a fresh
        // window.
        QRadioButton* Frm_down::*option;
        const char* address;
    } engines[] = {
        {&Frm_down::Option_baidu, "http://baidu.test/baidu?tn=baidu&cl=3&word=%D3%A2%D3%EF mp3"},
        {&Frm_down::Option_google,
         "http://google.test/search?hl=zh-CN&inlang=zh-CN&ie=GB2312&q=%D3%A2%D3%EF mp3&btnG=Google%CB%D1%CB%F7&lr="},
        {&Frm_down::Option_sohu,
         "http://sohu.test/cgi-bin/pagesearch.cgi?tn=sohu&si=gi&word=%D3%A2%D3%EF mp3%20&ct=0&cl=2&lm=0"},
        {&Frm_down::Option_net, "http://netease.test/psearch.php?q=%D3%A2%D3%EF mp3"},
    };
    for (const auto& e : engines) {
        SCOPED_TRACE(e.address);
        // A fresh rig for each engine, so the keyword list always starts from the two loaded
        // keywords.
        FetchRig t;
        t.load();
        t.forget();
        t.window->Cmd_search->click();
        EXPECT_FALSE(t.window->Frame_search->isHidden());
        (t.window.get()->*e.option)->setChecked(true);
        t.window->Cob_key->setEditText(QStringLiteral("英语 mp3"));
        t.window->Cmd_ok->click();
        // The host comes from the settings the rig sets for that engine, and the keyword is put
        // into that engine's query form. The space stays as typed, and only the sohu form adds %20
        // after the keyword.
        EXPECT_EQ(t.browser->calls, QStringList{QStringLiteral("navigate ") + e.address});
        EXPECT_EQ(t.window->txt_add->currentText(), QString::fromLatin1(e.address));
        // The search panel closes once the search has gone out.
        EXPECT_TRUE(t.window->Frame_search->isHidden());
        // A new keyword is added to the end of the history and becomes combo item 2.
        EXPECT_EQ(t.window->keywords().keys(), (QStringList{"大学英语", "四级听力", "英语 mp3"}));
        EXPECT_EQ(t.window->Cob_key->itemText(2), QStringLiteral("英语 mp3"));
    }
}

TEST(FetchoraSearch, EmptyAndKnownKeywords)
{
    FetchRig t;
    t.load();
    t.forget();
    t.window->Cmd_search->click();
    t.window->Cob_key->setEditText(QString());
    // With an empty keyword, OK does nothing, and the panel stays open.
    t.window->Cmd_ok->click();
    EXPECT_TRUE(t.browser->calls.isEmpty());
    EXPECT_FALSE(t.window->Frame_search->isHidden());

    // A known keyword still searches but is not added again, so the list and the history both stay
    // at two.
    t.window->Cob_key->setEditText(QStringLiteral("四级听力"));
    t.window->Cmd_ok->click();
    EXPECT_EQ(t.browser->calls.size(), 1);
    EXPECT_EQ(t.window->Cob_key->count(), 2);
    EXPECT_EQ(t.window->keywords().keys().size(), 2);

    t.window->Cmd_search->click();
    // The panel's exit button only hides the panel.
    t.window->Cmd_exit->click();
    EXPECT_TRUE(t.window->Frame_search->isHidden());
}

TEST(FetchoraExit, NoKeepsEverythingYesEndsAndSavesTheKeywords)
{
    FetchRig t;
    // An empty list means the rig writes no keyword file at all.
    t.load(QStringList());  // no keyword file: made at the exit
    t.window->Cob_key->setEditText(QStringLiteral("托福"));
    // Calls the OK handler directly, which adds the keyword to the history without opening the
    // panel.
    t.window->Cmd_ok_Click();
    t.forget();

    t.dialogs().answerMessage(MsgResult::No);
    // Answering No refuses the close: the run file still says the program is running, and no
    // keyword file is written.
    EXPECT_FALSE(t.window->close());
    EXPECT_EQ(runFile(t), QStringLiteral("\"1\"\r\n"));
    EXPECT_FALSE(QFile::exists(t.tmp.path(FetchRig::kKeywordFile)));

    t.dialogs().answerMessage(MsgResult::Yes);
    EXPECT_TRUE(t.window->close());
    // Two boxes: the question answered No and the question answered Yes.
    ASSERT_EQ(t.dialogs().calls().size(), 2);
    EXPECT_EQ(t.dialogs().calls().last().text,
              QStringLiteral("将要退出：\r\nFetchora(VER1.04)\r\n你也许有未完成的工作\r\n真的要退出么？"));
    EXPECT_EQ(runFile(t), QStringLiteral("\"0\"\r\n"));
    // On a confirmed exit the new keyword file is written in GBK, in quotes and with CRLF line
    // ends.
    EXPECT_EQ(TempProgramFolder::readBytes(t.tmp.path(FetchRig::kKeywordFile)), gbk::encode(QStringLiteral("\"托福\"\r\n")));
}

TEST(FetchoraExit, AThousandKeywordsStayAThousand)
{
    QStringList thousand;
    for (int i = 1; i <= 1000; ++i)
        thousand << QStringLiteral("词%1").arg(i);
    FetchRig t;
    t.load(thousand);
    t.window->Cob_key->setEditText(QStringLiteral("新词"));
    // The history is already full at 1000, so the new word is not added to the box, and the saved
    // file is the original thousand unchanged.
    t.window->Cmd_ok_Click();
    EXPECT_EQ(t.window->Cob_key->count(), 1000);
    t.forget();
    t.dialogs().answerMessage(MsgResult::Yes);
    t.window->close();
    KeywordHistory saved(t.tmp.path(FetchRig::kKeywordFile));
    saved.load();
    EXPECT_EQ(saved.keys(), thousand);
}

TEST(FetchoraExit, AMissingKeywordFolderIsReportedAndTheProgramStillEnds)
{
    FetchRig t;
    t.load();
    // Removing the keyword folder makes the save at the exit fail.
    QDir(t.tmp.path(QStringLiteral("网站/关键字列表"))).removeRecursively();
    t.forget();
    t.dialogs().answerMessage(MsgResult::Yes);
    EXPECT_TRUE(t.window->close());
    // The exit question comes first, then the save error; the close still succeeds and the run
    // file is still set to "0".
    ASSERT_EQ(t.dialogs().calls().size(), 2);
    EXPECT_TRUE(t.dialogs().calls().last().text.endsWith(QStringLiteral("保存关键字文件时发生错误")));
    EXPECT_EQ(runFile(t), QStringLiteral("\"0\"\r\n"));
}

TEST(FetchoraWindows, EachWindowIsMadeOnFirstUseAndShownAgain)
{
    FetchRig t;
    t.load();
    // No analyser exists until its menu item is first used.
    EXPECT_EQ(t.window->analyser(), nullptr);
    t.window->menu_an->trigger();
    Frm_an* an = t.window->analyser();
    ASSERT_NE(an, nullptr);
    EXPECT_EQ(an->windowTitle(), QStringLiteral("学习资源分析器"));
    an->Text_link->setText("http://kept.test/");
    // A second use shows the same object again, so text typed into it is kept.
    t.window->menu_an->trigger();
    EXPECT_EQ(t.window->analyser(), an);
    EXPECT_EQ(an->Text_link->text(), QStringLiteral("http://kept.test/"));

    t.window->menu_report->trigger();
    ASSERT_NE(t.window->loadedReport(), nullptr);
    EXPECT_FALSE(t.window->loadedReport()->isHidden());
    t.window->MENU_DOWN_DATA->trigger();
    ASSERT_NE(t.window->courseTable(), nullptr);
    EXPECT_FALSE(t.window->courseTable()->isHidden());

    // Closed, a window is unloaded; the next use makes it again.
    an->menu_exit->trigger();
    // Runs the scheduled deletion, after which the main window reports no analyser.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(t.window->analyser(), nullptr);
    t.window->menu_an->trigger();
    ASSERT_NE(t.window->analyser(), nullptr);
    // The analyser made again is new, so the earlier text is gone.
    EXPECT_TRUE(t.window->analyser()->Text_link->text().isEmpty());
}

}  // namespace
