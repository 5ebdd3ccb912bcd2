// The browser side of the main window: the address history, the loading indicator, the
// progress bar, the toolbar in browser view, local pages and pasted addresses.
#include "main/browse/address_bar.h"
#include "main/layout/main_layout.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/rich_text_box.h"
#include "tests/main/main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Loads the main window, lets the home page finish and forgets the start-up calls and messages.
// Each test therefore starts with an empty browser call list and no dialogs.
struct Browsing : MainWindowFixture {
    Browsing()
    {
        load();
        browser.finishLoad();  // the home page
        browser.calls.clear();
        dialogs.clear();
    }
    AddressBar& bar() { return w->addressBar(); }
    // Navigates and completes the load at once, since the history only takes completed
    // navigations.
    void visit(const QString& address)
    {
        w->addressBar().netopen_FILEpage(address);
        browser.finishLoad();
    }
    // The address box's items from top to bottom, newest first.
    QStringList history() const
    {
        QStringList items;
        for (int i = 0; i < w->controls().cboAddress->count(); ++i)
            items << w->controls().cboAddress->itemText(i);
        return items;
    }
};

TEST(AddressHistory, NewestFirstEachAddressOnce)
{
    Browsing t;
    const QString home = t.browser.locationUrl();
    t.visit("http://a.test/");
    t.visit("http://b.test/");
    // Visiting a.test again moves it to the top instead of adding a copy.
    t.visit("http://a.test/");
    EXPECT_EQ(t.history(), (QStringList{"http://a.test/", "http://b.test/", home}));

    for (int i = 0; i < 10; ++i)
        t.visit("http://c.test/");
    t.visit("http://C.test/");
    EXPECT_EQ(t.history(), (QStringList{"http://C.test/", "http://c.test/", "http://a.test/", "http://b.test/", home}));
    EXPECT_EQ(t.ui().cboAddress->currentText(), QStringLiteral("http://C.test/"));
}

TEST(AddressHistory, ChoosingAnEntryGoesThereAndTheRewriteDoesNotGoAgain)
{
    Browsing t;
    t.visit("http://a.test/");
    t.visit("http://b.test/");
    t.browser.calls.clear();

    QComboBox* box = t.ui().cboAddress;
    // Choosing index 1 navigates once. When the load finishes, rewriting the history with a.test
    // on top does not set off another navigation.
    box->setCurrentIndex(1);  // http://a.test/
    emit box->activated(1);
    EXPECT_EQ(t.browser.calls, QStringList{"navigate http://a.test/"});
    t.browser.finishLoad();
    EXPECT_EQ(t.browser.calls, QStringList{"navigate http://a.test/"});
    EXPECT_EQ(t.history().first(), QStringLiteral("http://a.test/"));
    EXPECT_FALSE(t.bar().history_BUSY);

    // While the history is rewritten, a click does nothing.
    t.bar().history_BUSY = true;
    t.bar().cboAddress_Click();
    t.bar().history_BUSY = false;
    // Still only the one navigation from before.
    EXPECT_EQ(t.browser.calls.size(), 1);
}

// Typed as a user types: a click in the box, then the keys to whatever has the focus.
void typeAddress(QComboBox* box, const QString& address, Qt::Key enter)
{
    // The click at x=10 lands in the edit part of the box, so the keys reach its line edit. Ctrl+A
    // then selects any old text so the address replaces it.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, box->height() / 2));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(focus == box || box->isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, address);
    // Keypad Enter is sent with the keypad modifier, as a real keypad key arrives.
    QTest::keyClick(focus, enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

TEST(AddressHistory, EnterInTheAddressBoxGoesToTheTypedAddress)
{
    struct Case {
        const char* name;
        int view;  // check_webTXT before typing
        Qt::Key key;
    } cases[] = {{"Return in text view", 1, Qt::Key_Return},
                 {"keypad Enter in text view", 1, Qt::Key_Enter},
                 {"Return in browser view", 0, Qt::Key_Return},
                 {"keypad Enter in browser view", 0, Qt::Key_Enter}};
    // Each case gets a fresh window, shown and active, so that focus and key events work.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Browsing t;
        t.w->show();
        t.w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(t.w.get()));
        t.w->layout().check_webTXT(c.view);
        typeAddress(t.ui().cboAddress, "www.x.com", c.key);
        // In either view, Enter navigates once, shows the browser, hides the text box and sets
        // web_VIEW.
        EXPECT_EQ(t.browser.calls, QStringList{"navigate www.x.com"});
        EXPECT_TRUE(t.browser.visible());
        EXPECT_TRUE(t.ui().rtfTEXT->isHidden());
        EXPECT_TRUE(t.f().web_VIEW);
        // The caption follows the load: connecting, then the page.
        t.bar().timTimer_Timer();
        EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)    正在连接"));
        t.browser.finishLoad();
        EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)    www.x.com"));
        // The history holds completed navigations only.
        EXPECT_EQ(t.history().first(), QStringLiteral("www.x.com"));
    }
}

TEST(AddressHistory, ATypedAddressFromTheHistoryGoesOnceAndLeavingTheBoxGoesNowhere)
{
    Browsing t;
    t.visit("http://a.test/");
    t.visit("http://b.test/");
    t.browser.calls.clear();
    t.w->show();
    t.w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.w.get()));
    typeAddress(t.ui().cboAddress, "http://a.test/", Qt::Key_Return);
    EXPECT_EQ(t.browser.calls, QStringList{"navigate http://a.test/"});

    // Typing another address of the history and moving on to another control.
    t.browser.calls.clear();
    QTest::mouseClick(t.ui().cboAddress, Qt::LeftButton, Qt::NoModifier, QPoint(10, t.ui().cboAddress->height() / 2));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, "http://b.test/");
    // Tab moves the focus away without going to the typed address, even one already in the
    // history.
    QTest::keyClick(focus, Qt::Key_Tab);
    EXPECT_TRUE(t.browser.calls.isEmpty());
}

TEST(AddressHistory, ATypedAddressTheBrowserRefusesShowsItsDescription)
{
    Browsing t;
    t.w->show();
    t.w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.w.get()));
    typeAddress(t.ui().cboAddress, "javascript:alert(1)", Qt::Key_Return);
    // The test expects exactly one message, and no other dialog, for the refused address.
    EXPECT_EQ(t.dialogs.messages().size(), 1);  // the refusal's own description
}

TEST(LoadingIndicator, CaptionWhileLoadingThenTheAddress)
{
    Browsing t;
    const QString title = QStringLiteral("Tovik(Ver5.89)    ");
    // A page title for a.test, so the caption after the load can be told apart from the address.
    t.browser.pages["http://a.test/"] = {"Page A", ""};
    t.w->addressBar().netopen_FILEpage("http://a.test/");
    EXPECT_TRUE(t.ui().timTimer->isActive());
    t.bar().timTimer_Timer();
    EXPECT_EQ(t.w->windowTitle(), title + "正在连接");
    t.browser.finishLoad();
    EXPECT_EQ(t.w->windowTitle(), title + "Page A");
    // An edit in the box is undone by the next tick. The timer stops, the caption shows the
    // address instead of the title, and the box shows the address again.
    t.ui().cboAddress->setEditText("typed");
    t.bar().timTimer_Timer();
    EXPECT_FALSE(t.ui().timTimer->isActive());
    EXPECT_EQ(t.w->windowTitle(), title + "http://a.test/");
    EXPECT_EQ(t.ui().cboAddress->currentText(), QStringLiteral("http://a.test/"));
}

TEST(LoadingIndicator, ProgressBar)
{
    Browsing t;
    QProgressBar* bar = t.ui().ProgressBar_file;
    struct Case {
        int progress, max, value;
    } cases[] = {{50, 200, 25}, {0, 100, 25}, {10, 0, 25}, {300, 100, 100}, {99, 100, 99}};
    for (const Case& c : cases) {
        emit t.browser.progressChange(c.progress, c.max);
        EXPECT_EQ(bar->value(), c.value) << c.progress << "/" << c.max;
    }
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
    emit t.browser.progressChange(30000000, 40000000);  // 100 x progress is beyond 32 bits
    EXPECT_EQ(bar->value(), 100);
    // The overflowing case fills the bar and shows one message.
    EXPECT_EQ(t.dialogs.messages(), QStringList{"web页长度超出本程序表示能力！"});
}

TEST(BrowserToolbar, ActsOnTheBrowserOnlyInBrowserView)
{
    Browsing t;
    const MainControls& ui = t.ui();
    ui.Cmd_back->click();
    ui.cmd_go->click();
    // With nothing to go back or forward to, Cmd_back and cmd_go each show a message instead of
    // calling the browser.
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"没有上一页！！", "没有下一页！！"}));

    t.visit("http://a.test/");
    t.browser.calls.clear();
    // The timer is started by hand so the test can see cmd_stop halt it.
    t.ui().timTimer->start();
    ui.Cmd_back->click();
    ui.cmd_stop->click();
    EXPECT_FALSE(t.ui().timTimer->isActive());
    ui.cmd_refrensh->click();
    ui.cmd_home->click();
    ui.cmd_search->click();
    // The search button navigates to the SearchBaiduMp3 setting.
    EXPECT_EQ(t.browser.calls,
              (QStringList{"back", "stop", "refresh", "home", "navigate " + t.settings.get(Setting::SearchBaiduMp3)}));

    // In text view the buttons never reach the browser.
    t.browser.calls.clear();
    t.w->layout().check_webTXT(1);
    for (QToolButton* b : {ui.Cmd_back, ui.cmd_go, ui.cmd_stop, ui.cmd_refrensh, ui.cmd_home, ui.cmd_search})
        b->click();
    // Calling the handlers directly in text view reaches the browser no more than the clicks do.
    t.bar().Cmd_back_Click();
    t.bar().cmd_search_Click();
    EXPECT_TRUE(t.browser.calls.isEmpty());
    EXPECT_FALSE(t.ui().rtfTEXT->isHidden());
}

TEST(BrowserToolbar, FixedSitesOfTheMenus)
{
    Browsing t;
    const MainMenus& m = t.ui().menus;
    m.menu_mehome->trigger();
    m.menu_lishui->trigger();
    m.menu_engsong->trigger();
    QString toolHome = t.settings.get(Setting::ToolHost);
    // The home menu goes to ToolHost without its last character.
    toolHome.chop(1);
    EXPECT_EQ(t.browser.calls, (QStringList{"navigate " + toolHome,
                                            "navigate " + t.settings.get(Setting::RegionalNewsPage),
                                            "navigate " + t.settings.get(Setting::EnglishSongsPage)}));
}

TEST(LocalPages, OpenALocalPageFile)
{
    Browsing t;
    // The page is written under 网站, the folder the open dialog is expected to start in.
    const QString page = t.tmp.writeGbk("网站/课文.html", "<html>课文</html>");
    t.dialogs.answerFile(page);
    t.ui().CMD_OPEN->click();
    EXPECT_EQ(t.browser.calls, QStringList{"navigate " + page});
    const FileDialogRequest& request = t.dialogs.calls().first().request;
    EXPECT_EQ(request.title, QStringLiteral("请选择你要打开文件"));
    EXPECT_EQ(request.startFolder, t.tmp.path("网站"));

    t.browser.calls.clear();
    t.dialogs.clear();
    // Two answers are queued. The missing file gives one error message, then the cancel gives
    // nothing, and neither navigates.
    t.dialogs.answerFile(t.tmp.path("网站/没有.html"));
    t.dialogs.answerFile("");  // cancelled: nothing at all
    t.ui().CMD_OPEN->click();
    t.ui().CMD_OPEN->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"错误号：53\r\n错误信息：文件未找到\r\n"});
    EXPECT_TRUE(t.browser.calls.isEmpty());
}

TEST(LocalPages, PastedAddresses)
{
    Browsing t;
    QClipboard* clipboard = QApplication::clipboard();
    struct Case {
        QString text;
        const char* message;  // nullptr: goes there
    } cases[] = {
        {"HTTP://x.test/a", nullptr},
        {"file:///a", nullptr},
        {"http://x", "地址太长！\r\n或粘贴板内容根本不是地址！"},
        {"http://" + QString(244, u'a'), "地址太长！\r\n或粘贴板内容根本不是地址！"},
        {"ftp://files.test/a.mp3", "粘贴板内容根本不是地址！"},
    };
    // Each text is pasted through Image3. One with a scheme the bar accepts is navigated to as it
    // stands, while the short, overlong and ftp texts each get only their message.
    for (const Case& c : cases) {
        t.dialogs.clear();
        t.browser.calls.clear();
        clipboard->setText(c.text);
        t.ui().Image3->click();
        if (c.message) {
            EXPECT_EQ(t.dialogs.messages(), QStringList{QString::fromUtf8(c.message)}) << c.text.toStdString();
            EXPECT_TRUE(t.browser.calls.isEmpty());
        } else {
            EXPECT_EQ(t.browser.calls, QStringList{"navigate " + c.text});
        }
    }
    // The address already in the box: nothing.
    t.browser.calls.clear();
    // Pasting the address already in the box does not navigate again.
    clipboard->setText(t.ui().cboAddress->currentText());
    t.ui().Image3->click();
    EXPECT_TRUE(t.browser.calls.isEmpty());
    // An empty clipboard gets its own message.
    clipboard->clear();
    t.dialogs.clear();
    t.ui().Image3->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"粘贴板无文本！"});
}

}  // namespace
