// The menu items that show pages and open help, each checked against the page it reaches
// and that page in the built program folder; the open-dialog folder switch; the items
// that answer or stay out of reach.
#include "main/layout/main_layout.h"
#include "main/tray/tray_and_level.h"
#include "platform/runtime/settings.h"
#include "platform/widgets/rich_text_box.h"
#include "tests/main/main_window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The path is resolved against the folder named by TOVIK_PROGRAM_DIR, the built program that the
// shipped-file checks look into.
QString builtFile(const QString& relative)
{
    return QDir(qEnvironmentVariable("TOVIK_PROGRAM_DIR")).filePath(relative);
}

// The constructor loads the window, then clears the dialogs, browser calls and shell opens that
// loading recorded, so each test sees only what its own actions cause.
struct LoadedWindow : MainWindowFixture {
    LoadedWindow()
    {
        load();
        dialogs.clear();
        browser.calls.clear();
        shell.opened.clear();
    }
    const MainMenus& menus() { return ui().menus; }
    QString site() { return g().site_HOST; }
    // Gives an empty string when nothing has been navigated.
    QString lastNavigation() { return browser.calls.isEmpty() ? QString() : browser.calls.last(); }
};

// Each item is triggered alone, with the records cleared first. A Browser row must leave
// "navigate" plus its address as the browser's last call and open nothing through the shell; a
// Shell row must do the reverse. A row with a shipped path also needs that file in the built
// program folder.
TEST(MenuPages, EveryItemReachesItsPageAndThePageIsShipped)
{
    LoadedWindow t;
    const MainMenus& m = t.menus();
    enum Where { Browser, Shell };
    struct Row {
        QAction* item;
        Where where;
        QString address;
        QString shipped;  // below the built program folder; "" for an outside address
    };
    // Gives the page's path inside the temporary program folder, which is where local pages are
    // looked for.
    auto page = [&t](const char* relative) { return t.tmp.path(QString::fromUtf8(relative)); };
    QString home = t.site();
    // The home item's address is the site host with its last character chopped, matching
    // homeAddress in the fixture.
    home.chop(1);
    const Row rows[] = {
        {m.menu_zikao, Browser, page("网站/自考网站.html"), "网站/自考网站.html"},
        {m.menu_zikaoban, Browser, page("网站/自考办.html"), "网站/自考办.html"},
        {m.menu_english, Browser, page("网站/英语网站.html"), "网站/英语网站.html"},
        {m.menu_book, Browser, page("网站/书店网站.html"), "网站/书店网站.html"},
        {m.menu_vb, Browser, page("网站/vb编程网站.html"), "网站/vb编程网站.html"},
        {m.menu_kaoyan, Browser, page("网站/考研网站.html"), "网站/考研网站.html"},
        {m.menu_edu, Browser, page("网站/教育网站.html"), "网站/教育网站.html"},
        {m.menu_college, Browser, page("网站/大学网站.html"), "网站/大学网站.html"},
        {m.menu_lunwennet, Browser, page("网站/论文网.html"), "网站/论文网.html"},
        {m.menu_netgb, Browser, page("网站/网上广播.html"), "网站/网上广播.html"},
        {m.menu_search, Browser, page("网站/搜索软件.html"), "网站/搜索软件.html"},
        {m.menu_study, Browser, page("网站/软件下载.htm"), "网站/软件下载.htm"},
        {m.menu_net_study, Browser, page("网站/网络教学.htm"), "网站/网络教学.htm"},
        {m.menu_mein, Browser, page("网站/我的收藏.html"), "网站/我的收藏.html"},
        {m.menu_mymusic, Browser, page("网站/我的音乐.html"), "网站/我的音乐.html"},
        // No local version notes in this folder: the site's.
        {m.menu_ver, Browser, t.site() + "help/verreadme589.htm", "帮助/site/help/verreadme589.htm"},
        {m.menu_use, Shell, t.site() + "help/help.htm", "帮助/site/help/help.htm"},
        {m.menu_error, Shell, t.site() + "help/error.htm", "帮助/site/help/error.htm"},
        {m.menu_useTTS, Shell, page("帮助/speech.htm"), "帮助/speech.htm"},
        {m.menu_lishui, Browser, t.settings.get(Setting::RegionalNewsPage), ""},
        {m.menu_mailtomirbel, Shell, "mailto:" + t.settings.get(Setting::ContactAddress), ""},
        {m.menu_tovikhome, Browser, home, "帮助/site/index.html"},
        {m.menu_mehome, Browser, QStringLiteral("http://127.0.0.1:8765"), ""},
    };
    for (const Row& r : rows) {
        const std::string name = r.item->text().toStdString();
        t.browser.calls.clear();
        t.shell.opened.clear();
        ASSERT_TRUE(r.item->isEnabled()) << name;
        r.item->trigger();
        if (r.where == Browser) {
            EXPECT_EQ(t.lastNavigation(), "navigate " + r.address) << name;
            EXPECT_TRUE(t.shell.opened.isEmpty()) << name;
        } else {
            EXPECT_EQ(t.shell.opened, QStringList{r.address}) << name;
            EXPECT_TRUE(t.browser.calls.isEmpty()) << name;
        }
        if (!r.shipped.isEmpty()) {
            EXPECT_TRUE(QFileInfo(builtFile(r.shipped)).isFile()) << r.shipped.toStdString();
        }
    }
    // No item in the table may raise a dialog.
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
}

TEST(MenuPages, TheLocalVersionNotesComeFirst)
{
    LoadedWindow t;
    // Once the local version notes exist in the program folder, the version item navigates to them
    // instead of the site's help page.
    const QString local = t.tmp.writeGbk(QStringLiteral("帮助/版本说明589.htm"), QStringLiteral("<p>5.89</p>"));
    t.menus().menu_ver->trigger();
    EXPECT_EQ(t.lastNavigation(), "navigate " + local);
    EXPECT_TRUE(QFileInfo(builtFile(QStringLiteral("帮助/版本说明589.htm"))).isFile());
}

TEST(MenuPages, AFavouriteShownFromTheTextViewBringsTheBrowserBack)
{
    LoadedWindow t;
    // The text view is chosen first, so the favourite must hide the text box, bring the browser
    // back and set the back button's tooltip.
    t.w->layout().check_webTXT(1);
    t.menus().menu_english->trigger();
    EXPECT_TRUE(t.browser.visible());
    EXPECT_TRUE(t.ui().rtfTEXT->isHidden());
    EXPECT_TRUE(t.f().web_VIEW);
    EXPECT_EQ(t.ui().Cmd_back->toolTip(), QStringLiteral("上一页"));
}

TEST(MenuPages, EveryProgramsHelpIsShipped)
{
    // The site's help pages that the programs name, and the link analyser's text help.
    for (const char* relative : {"帮助/site/help/helpup.htm", "帮助/site/help/helpdown.htm",
                                 "帮助/site/help/helpdic.htm", "帮助/site/help/helpreaddic.htm",
                                 "帮助/site/help/helpSR.htm", "帮助/site/help/helpbind.htm",
                                 "帮助/学习资源分析器帮助.txt"})
        EXPECT_TRUE(QFileInfo(builtFile(QString::fromUtf8(relative))).isFile()) << relative;
}

TEST(MenuPages, TheDialogFolderSwitchMovesTheCheckAndTheDialogs)
{
    LoadedWindow t;
    const MainMenus& m = t.menus();
    // Cancels the file dialog that menu_readen opens and returns the folder it started in.
    auto startFolder = [&t, &m] {
        t.dialogs.clear();
        t.dialogs.answerFile(QString());  // cancelled
        m.menu_readen->trigger();
        return t.dialogs.calls().at(0).request.startFolder;
    };
    EXPECT_EQ(startFolder(), t.tmp.path(QStringLiteral("课文")));

    // Choosing the current-folder item clears wave_DIR and moves the check off the program-folder
    // item. The dialog then starts in the process's current directory.
    m.menu_wave_dir_crrunt->trigger();
    EXPECT_FALSE(t.f().wave_DIR);
    EXPECT_TRUE(m.menu_wave_dir_crrunt->isChecked());
    EXPECT_FALSE(m.menu_wave_dir_tovik->isChecked());
    EXPECT_EQ(startFolder(), QDir::currentPath());
    // Triggering the checked item again does not uncheck it, so exactly one of the pair stays
    // checked.
    m.menu_wave_dir_crrunt->trigger();  // again: stays chosen
    EXPECT_TRUE(m.menu_wave_dir_crrunt->isChecked());

    m.menu_wave_dir_tovik->trigger();
    EXPECT_TRUE(t.f().wave_DIR);
    EXPECT_TRUE(m.menu_wave_dir_tovik->isChecked());
    EXPECT_FALSE(m.menu_wave_dir_crrunt->isChecked());
    EXPECT_EQ(startFolder(), t.tmp.path(QStringLiteral("课文")));
}

TEST(MenuPages, TheItemsThatAnswerAndThoseOutOfReach)
{
    LoadedWindow t;
    const MainMenus& m = t.menus();
    ASSERT_TRUE(t.ui().cmd_111111->isEnabled());
    // The button is enabled, but it only answers with a message that the feature is not yet
    // developed.
    t.ui().cmd_111111->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"目前还没有开发此功能！"});

    t.dialogs.clear();
    m.menu_me->trigger();
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    // The about item shows the tray's about text with the exclamation icon.
    EXPECT_EQ(t.dialogs.calls()[0].text, t.w->tray().aboutText());
    EXPECT_EQ(t.dialogs.calls()[0].icon, MsgIcon::Exclamation);

    // These two items are disabled or hidden.
    EXPECT_FALSE(m.menu_wave_class->isEnabled());
    EXPECT_FALSE(m.menu_make_dic->isVisible());

    // The text box's pop-up: every item but the dictionary's two and the link mark,
    // whose commands come with their own windows.
    const QStringList later = {"标记为超级连接", "字典", "网络字典"};
    // The pop-up's items are matched by their visible text; the three named in later are skipped.
    for (QAction* a : m.pop_vorezu->actions()) {
        if (!later.contains(a->text())) {
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        }
    }
}

}  // namespace
