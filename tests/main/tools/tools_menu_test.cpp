// The Tools menu on fakes: the list, the choices with their questions and downloads, the
// fetches that wait in the background, and the menu in the main window at start and exit.
#include "main/tools/tools_menu.h"
#include "platform/fake/fake_background_work.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_http.h"
#include "platform/fake/fake_shell.h"
#include "platform/signature/program_signature.h"
#include "shared/error_reporter.h"
#include "shared/handshake.h"
#include "tests/main/main_window_fixture.h"
#include "tests/support/signing/test_signing.h"
#include "tests/support/temp_program_folder.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

// The host that every fetch URL in these tests begins with; the fixture passes it as toolHost, and
// serveList and publish answer URLs under its toviktool/ folder.
const QString kHost = QStringLiteral("http://updates.test/");

// Builds one list entry as the menu reads it: caption, address under toviktool/, version and file
// name, ending in CRLF. The args fill %1 with the caption, %2 with the version and %3, used twice,
// with the file, so address and path name the same file.
QString block(const QString& caption, const QString& version, const QString& file)
{
    return QStringLiteral("<tcaption>%1<endcaption><saddress>toviktool/%3<endaddress><ver>%2<endver><path>%3<endpath>\r\n")
        .arg(caption, version, file);
}

// The Tools menu on fakes: FakeHttp answers scripted URLs, FakeBackgroundWork holds each fetch
// until it is finished, and signatures are checked against a key pair made for the test. The
// public key is stored as the publisher key before the signature check is built, and ToolsMenu is
// built last from all of them.
struct Fixture {
    TempProgramFolder tmp;
    FakeHttp http;
    FakeBackgroundWork background;
    FakeDialogs dialogs;
    FakeShell shell;
    TestKeyPair keys = makeTestKeyPair();
    Settings settings{tmp.folder()};
    std::unique_ptr<ProgramSignatureCheck> signature;
    QString caption;
    ErrorReporter reporter{dialogs, [this](const QString& c) { caption = c; }};
    QString toolHost = kHost;
    // Handed to ToolsMenu; raising it cancels the pending background work, as the exit test
    // checks.
    WorkCancel exitAnswered;
    QMenu menu;
    std::unique_ptr<ToolsMenu> tools;

    Fixture()
    {
        settings.set(Setting::PublisherKey, QString::fromLatin1(keys.publicPem));
        signature = std::make_unique<ProgramSignatureCheck>(http, settings);
        tools = std::make_unique<ToolsMenu>(&menu, ToolsMenu::Services{http, background, dialogs, shell, *signature,
                                                                       reporter, tmp.folder(), toolHost,
                                                                       exitAnswered});
        tmp.writeBytes(QStringLiteral("Tovik"), "main program");
    }
    // Every fetch, and each one its result starts, arrives.
    void settle()
    {
        while (background.pending() > 0)
            background.finishAll();
    }
    void load()
    {
        tools->load_tovik_tool();
        settle();
    }
    void choose(int index)
    {
        // Index 0 is the updater; the listed tools follow in list order and the reload entry comes
        // last.
        tools->menu_toviktool0_Click(index);
        settle();
    }
    void serveList(const QString& text) { http.answer(kHost + QStringLiteral("toviktool/toviktool0.txt"), text.toUtf8()); }
    void publish(const QString& file, const QByteArray& program)
    {
        http.answer(kHost + QStringLiteral("toviktool/") + file, program);
        // The signature is served at the program's URL plus ".sig", signed with the test private
        // key; a program served without it fails the check.
        http.answer(kHost + QStringLiteral("toviktool/") + file + QStringLiteral(".sig"), signForTest(program, keys.privatePem));
    }
    QStringList captions() const
    {
        QStringList texts;
        for (QAction* a : tools->entries())
            texts << a->text();
        return texts;
    }
};

// The menu starts with the updater alone. The entry whose file name leaves the folder
// ("..\\x.exe") gets no menu entry, and the reload entry follows the tools.
TEST(ToolsMenu, TheMenuFollowsEachLoadedList)
{
    Fixture f;
    EXPECT_EQ(f.captions(), QStringList{"Upgrix"});
    f.serveList(block("Fetchora", "104", "Fetchora.exe") + block("Classura", "106", "Classura.exe") +
                block("Bad", "1", "..\\x.exe") + block("Telvora", "101", "Telvora.exe"));
    f.load();
    EXPECT_EQ(f.captions(), (QStringList{"Upgrix", "Fetchora", "Classura", "Telvora", "重新装人工具"}));

    QString five;
    for (const char* name : {"A", "B", "C", "D", "E"})
        five += block(name, "100", QString::fromLatin1(name));
    f.serveList(five);
    // Index 4 because the updater is 0 and the three tools are 1 to 3; five tools then give seven
    // entries.
    f.choose(4);  // the reload entry
    EXPECT_EQ(f.captions().size(), 7);

    f.serveList(block("A", "100", "A") + block("B", "100", "B"));
    f.load();
    EXPECT_EQ(f.captions(), (QStringList{"Upgrix", "A", "B", "重新装人工具"}));
    // The QMenu's own action count matches the captions, so a shorter list leaves no old actions
    // behind.
    EXPECT_EQ(f.menu.actions().size(), 4);

    // A failed list fetch keeps the previous menu, shows no message and writes nothing to the
    // temporary page.
    f.http.fail(kHost + QStringLiteral("toviktool/toviktool0.txt"));
    f.load();
    EXPECT_EQ(f.captions(), (QStringList{"Upgrix", "A", "B", "重新装人工具"}));
    EXPECT_TRUE(f.dialogs.calls().isEmpty());
    EXPECT_TRUE(TempProgramFolder::readBytes(f.tmp.path(QStringLiteral("帮助/tempPAGE1.TXT"))).isEmpty());
}

// A page without tool entries leaves the updater and the reload entry and shows one critical
// message.
TEST(ToolsMenu, AListWithoutToolsSaysSo)
{
    Fixture f;
    f.serveList(QStringLiteral("<html>Not Found</html>"));
    f.load();
    EXPECT_EQ(f.captions(), (QStringList{"Upgrix", "重新装人工具"}));
    ASSERT_EQ(f.dialogs.calls().size(), 1);
    EXPECT_EQ(f.dialogs.calls()[0].text, QStringLiteral("装人Tovik工具失败!\r\n请确保已经连网\r\n然后点<工具><重新装人工具>菜单"));
    EXPECT_EQ(f.dialogs.calls()[0].icon, MsgIcon::Critical);
}

// Fetchora has its program, a version file of 104 and a run file of "1"; Classura has nothing in
// the folder, so it reads installed 0, version "0" and run state "0".
TEST(ToolsMenu, CheckReadsTheProgramFolderAndHandshakeFiles)
{
    Fixture f;
    f.tmp.writeBytes(QStringLiteral("Fetchora"), "program");
    set_ver(f.tmp.folder().verFile("Fetchora"), 104);
    set_run(f.tmp.folder().runFile("Fetchora"), "1");
    f.serveList(block("Fetchora", "104", "Fetchora.exe") + block("Classura", "106", "Classura.exe") + block("Empty", "1", ""));
    f.load();
    // Three rows: the entry with an empty file name still counts as a tool.
    ASSERT_EQ(f.tools->tool_NUM(), 3);
    const auto& rows = f.tools->tools();
    EXPECT_EQ(rows[0].installed, 1);
    EXPECT_EQ(rows[0].localVersion, QStringLiteral("104"));
    EXPECT_EQ(rows[0].runState, QStringLiteral("1"));
    EXPECT_EQ(rows[1].installed, 0);
    EXPECT_EQ(rows[1].localVersion, QStringLiteral("0"));
    EXPECT_EQ(rows[1].runState, QStringLiteral("0"));
    EXPECT_EQ(rows[2].installed, 0);  // an empty file name is no program
}

// The server version is compared with the local one as numbers: 104 or 103 against local 104, or
// an empty server version, just start the tool. A newer 105 asks first: No starts the old program,
// Yes downloads and starts nothing, and run state "1" refuses with the already-running message. A
// missing program is offered as well; declining starts nothing. Cases answered Ok script no
// answer.
TEST(ToolsMenu, ChoosingAToolStartsOrOffersTheNewerVersion)
{
    struct Case {
        const char* what;
        const char* serverVersion;
        int localVersion;
        bool present;
        const char* runState;
        MsgResult answer;  // Ok: no question expected
        bool started;
        bool downloaded;
    } cases[] = {
        {"same version starts", "104", 104, true, "0", MsgResult::Ok, true, false},
        {"older server starts", "103", 104, true, "0", MsgResult::Ok, true, false},
        {"empty server version starts", "", 0, true, "0", MsgResult::Ok, true, false},
        {"newer, declined, starts", "105", 104, true, "0", MsgResult::No, true, false},
        {"newer, accepted, downloads", "105", 104, true, "0", MsgResult::Yes, false, true},
        {"newer but running refuses", "105", 104, true, "1", MsgResult::Yes, false, false},
        {"missing, accepted, downloads", "105", 0, false, "0", MsgResult::Yes, false, true},
        {"missing, declined", "105", 0, false, "0", MsgResult::No, false, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        if (c.present)
            f.tmp.writeBytes(QStringLiteral("Fetchora"), "old program");
        // A version file is written even for the missing-program cases, holding 0.
        set_ver(f.tmp.folder().verFile("Fetchora"), static_cast<qint16>(c.localVersion));
        set_run(f.tmp.folder().runFile("Fetchora"), QString::fromLatin1(c.runState));
        f.serveList(block("Fetchora", QString::fromLatin1(c.serverVersion), "Fetchora.exe"));
        f.publish(QStringLiteral("Fetchora.exe"), "new program bytes");
        f.load();
        if (c.answer != MsgResult::Ok)
            f.dialogs.answerMessage(c.answer);
        f.dialogs.allowUnscripted();
        f.choose(1);
        EXPECT_EQ(f.shell.started.size(), c.started ? 1 : 0) << c.what;
        const QByteArray now = TempProgramFolder::readBytes(f.tmp.path(QStringLiteral("Fetchora")));
        // A download is detected by the program file now holding exactly the published bytes.
        EXPECT_EQ(now == "new program bytes", c.downloaded) << c.what;
        if (c.downloaded) {
            EXPECT_EQ(check_ver(f.tmp.folder().verFile("Fetchora")), 105) << c.what;
            // After a download the row's localVersion also reads the new "105".
            EXPECT_EQ(f.tools->tools()[0].localVersion, QStringLiteral("105")) << c.what;
            EXPECT_TRUE(f.dialogs.messages().contains(QStringLiteral("Fetchora.exe\r\n升级成功！"))) << c.what;
        }
        if (QByteArray(c.runState) == "1" && c.answer == MsgResult::Yes) {
            EXPECT_TRUE(f.dialogs.messages().contains(QStringLiteral("Fetchora.exe\r\n已经运行\r\n关闭后才能更新"))) << c.what;
        }
    }
}

TEST(ToolsMenu, AFailedDownloadRecordsNothing)
{
    Fixture f;
    f.tmp.writeBytes(QStringLiteral("Fetchora"), "old program");
    set_ver(f.tmp.folder().verFile("Fetchora"), 104);
    f.serveList(block("Fetchora", "105", "Fetchora.exe"));
    // Only the program is answered, with no ".sig", so the signature check fails: the old bytes
    // and version stay and the last message reports the failure.
    f.http.answer(kHost + QStringLiteral("toviktool/Fetchora.exe"), "unsigned new program");
    f.load();
    f.dialogs.answerMessage(MsgResult::Yes);
    f.choose(1);
    EXPECT_EQ(TempProgramFolder::readBytes(f.tmp.path(QStringLiteral("Fetchora"))), QByteArray("old program"));
    EXPECT_EQ(check_ver(f.tmp.folder().verFile("Fetchora")), 104);
    EXPECT_EQ(f.dialogs.messages().last(), QStringLiteral("升级失败!"));
    EXPECT_EQ(f.tools->tools()[0].installed, 0);
    // The entry is enabled again after the failure, so the tool can be chosen once more.
    EXPECT_TRUE(f.tools->entries()[1]->isEnabled());
}

// "1.0.5" is no number, so the version comparison reports error 13 with a critical icon and the
// program URL is never requested.
TEST(ToolsMenu, AServerVersionThatIsNoNumberIsReported)
{
    Fixture f;
    f.serveList(block("Fetchora", "1.0.5", "Fetchora.exe"));
    f.publish(QStringLiteral("Fetchora.exe"), "new program bytes");
    f.load();
    f.dialogs.answerMessage(MsgResult::Yes);  // "<Fetchora.exe>并不存在！"
    f.choose(1);
    EXPECT_FALSE(f.http.requestedUrls().contains(kHost + QStringLiteral("toviktool/Fetchora.exe")));
    ASSERT_FALSE(f.dialogs.calls().isEmpty());
    EXPECT_EQ(f.dialogs.calls().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(f.dialogs.calls().last().text.startsWith(QStringLiteral("错误号：13")));
}

// Server version 103 equals the local 103, so the updater starts and up_CHECKED is set; a second
// choice starts it again without another upver request.
TEST(ToolsMenu, TheUpdaterIsCheckedOnceAndRefusedWhileRunning)
{
    Fixture f;
    f.tmp.writeBytes(QStringLiteral("Upgrix"), "old updater");
    set_ver(f.tmp.folder().verFile("Upgrix"), 103);
    f.http.answer(kHost + QStringLiteral("toviktool/upver.txt"), "103");
    f.choose(0);
    EXPECT_EQ(f.shell.started, QStringList{f.tmp.path(QStringLiteral("Upgrix"))});
    EXPECT_TRUE(f.tools->up_CHECKED);
    f.choose(0);  // checked: started without asking the server
    EXPECT_EQ(f.http.requestedUrls().filter(QStringLiteral("upver")).size(), 1);

    Fixture g;
    g.tmp.writeBytes(QStringLiteral("Upgrix"), "old updater");
    set_ver(g.tmp.folder().verFile("Upgrix"), 103);
    set_run(g.tmp.folder().runFile("Upgrix"), "1");
    g.http.answer(kHost + QStringLiteral("toviktool/upver.txt"), "104");
    // The updater is published under the name tovikup.exe but stored in the folder as Upgrix.
    g.publish(QStringLiteral("tovikup.exe"), "new updater bytes");
    g.dialogs.answerMessage(MsgResult::Yes);
    g.choose(0);
    EXPECT_EQ(g.dialogs.messages().last(), QStringLiteral("Upgrix.exe\r\n已经运行\r\n关闭后才能更新"));
    EXPECT_EQ(TempProgramFolder::readBytes(g.tmp.path(QStringLiteral("Upgrix"))), QByteArray("old updater"));

    // With the run file back at "0" the same choice downloads the updater, records version 104 and
    // starts nothing.
    set_run(g.tmp.folder().runFile("Upgrix"), "0");
    g.dialogs.answerMessage(MsgResult::Yes);
    g.choose(0);
    EXPECT_EQ(TempProgramFolder::readBytes(g.tmp.path(QStringLiteral("Upgrix"))), QByteArray("new updater bytes"));
    EXPECT_EQ(check_ver(g.tmp.folder().verFile("Upgrix")), 104);
    EXPECT_TRUE(g.tools->up_CHECKED);
    EXPECT_TRUE(g.shell.started.isEmpty());  // nothing starts a downloaded program
}

TEST(ToolsMenu, WhileAFetchRunsTheMenuWaitsAndAnotherChoiceDoesNothing)
{
    Fixture f;
    f.serveList(block("Fetchora", "105", "Fetchora.exe"));
    f.publish(QStringLiteral("Fetchora.exe"), "new program bytes");

    // The list: the call returns before anything is fetched, and the menu waits for it.
    f.tools->load_tovik_tool();
    // While the list is pending every entry is disabled, so the click and the second load below
    // are ignored and one fetch stays pending.
    EXPECT_FALSE(f.tools->entries()[0]->isEnabled());
    f.tools->menu_toviktool0_Click(0);
    f.tools->load_tovik_tool();
    EXPECT_EQ(f.background.pending(), 1);
    f.background.finishAll();
    EXPECT_EQ(f.captions(), (QStringList{"Upgrix", "Fetchora", "重新装人工具"}));
    for (QAction* entry : f.tools->entries())
        EXPECT_TRUE(entry->isEnabled()) << entry->text().toStdString();

    // A download: asked once; choosing it again meanwhile neither asks nor fetches again.
    f.dialogs.answerMessage(MsgResult::Yes);  // "<Fetchora.exe>并不存在！"
    f.tools->menu_toviktool0_Click(1);
    // During a download that tool's entry is disabled; a repeated choice and the reload entry add
    // no fetch and no question.
    EXPECT_FALSE(f.tools->entries()[1]->isEnabled());
    f.tools->menu_toviktool0_Click(1);
    f.tools->menu_toviktool0_Click(2);  // the reload entry
    EXPECT_EQ(f.background.pending(), 1);
    EXPECT_EQ(f.dialogs.calls().size(), 1);
    f.settle();
    EXPECT_EQ(f.dialogs.messages().last(), QStringLiteral("Fetchora.exe\r\n升级成功！"));
    EXPECT_EQ(f.http.requestedUrls().filter(QStringLiteral("toviktool0.txt")).size(), 1);
    // Two requests contain "Fetchora.exe": the program and its ".sig".
    EXPECT_EQ(f.http.requestedUrls().filter(QStringLiteral("Fetchora.exe")).size(), 2);  // the program and its signature
    EXPECT_TRUE(f.tools->entries()[1]->isEnabled());
}

// What arrives after the exit answer shows no box, starts nothing and leaves no copy in
// the temporary file.
TEST(ToolsMenu, NothingFollowsAFetchThatArrivesAfterTheExitAnswer)
{
    // Each case leaves exactly one fetch pending before the exit answer is raised.
    struct Case {
        const char* what;
        std::function<void(Fixture&)> begin;
    } cases[] = {
        {"a list without tools",
         [](Fixture& f) {
             f.serveList(QStringLiteral("<html>Not Found</html>"));
             f.tools->load_tovik_tool();
         }},
        {"the updater's version, current",
         [](Fixture& f) {
             f.tmp.writeBytes(QStringLiteral("Upgrix"), "updater");
             set_ver(f.tmp.folder().verFile("Upgrix"), 104);
             f.http.answer(kHost + QStringLiteral("toviktool/upver.txt"), "104");
             f.tools->menu_toviktool0_Click(0);
         }},
        {"the updater's version, newer",
         [](Fixture& f) {
             f.tmp.writeBytes(QStringLiteral("Upgrix"), "updater");
             // No version file is written for the updater here, so the server's 104 counts as
             // newer.
             f.http.answer(kHost + QStringLiteral("toviktool/upver.txt"), "104");
             f.tools->menu_toviktool0_Click(0);
         }},
        {"a failing download",
         [](Fixture& f) {
             // No program is published, so the pending download would fail.
             f.serveList(block("Fetchora", "105", "Fetchora.exe"));
             f.load();
             f.dialogs.answerMessage(MsgResult::Yes);
             f.tools->menu_toviktool0_Click(1);
             // Cleared so that the question asked before the download does not count against the
             // checks after the exit answer.
             f.dialogs.clear();
         }},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.begin(f);
        ASSERT_EQ(f.background.pending(), 1) << c.what;
        const QStringList menuBefore = f.captions();
        // Raising the exit answer cancels the background work; settle then runs what is still
        // queued, which must show no box, start nothing, leave the menu and up_CHECKED as they
        // were and keep the temporary page empty.
        f.exitAnswered.raise();
        EXPECT_TRUE(f.background.cancelled()) << c.what;
        f.settle();
        EXPECT_TRUE(f.dialogs.calls().isEmpty()) << c.what;
        EXPECT_TRUE(f.shell.started.isEmpty()) << c.what;
        EXPECT_EQ(f.captions(), menuBefore) << c.what;
        EXPECT_FALSE(f.tools->up_CHECKED) << c.what;
        EXPECT_TRUE(TempProgramFolder::readBytes(f.tmp.path(QStringLiteral("帮助/tempPAGE1.TXT"))).isEmpty()) << c.what;
    }
}

// Without a Rowcell file the click reports error 53; once the file exists the shell starts it by
// its path.
TEST(ToolsMenu, RowcellIsStartedOrReported)
{
    Fixture f;
    f.tools->menu_rowcell_Click();
    ASSERT_EQ(f.dialogs.calls().size(), 1);
    EXPECT_TRUE(f.dialogs.calls()[0].text.startsWith(QStringLiteral("错误号：53")));
    f.tmp.writeBytes(QStringLiteral("Rowcell"), "viewer");
    f.tools->menu_rowcell_Click();
    EXPECT_EQ(f.shell.started, QStringList{f.tmp.path(QStringLiteral("Rowcell"))});
}

}  // namespace

namespace {

// Reads the captions of any QMenu, for the window's Tools menu where no ToolsMenu object is at
// hand.
QStringList menuCaptions(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << a->text();
    return texts;
}

// The start-up list in the main window: the load ends before it arrives, the menu is
// built when it does, and the exit answer ends its transfer and what would follow it.
TEST(ToolsMenuInTheWindow, TheStartListArrivesAfterTheLoad)
{
    MainWindowFixture t;
    t.http.answer(t.settings.get(Setting::ToolHost) + QStringLiteral("toviktool/toviktool0.txt"),
                  block("Fetchora", "104", "Fetchora.exe").toUtf8());
    t.load();
    QMenu* tools = t.ui().menus.menu_toviktool;
    // Right after load the menu holds only the updater, and the list is still one pending fetch.
    EXPECT_EQ(menuCaptions(tools), QStringList{"Upgrix"});
    ASSERT_EQ(t.background.pending(), 1);
    t.background.finishAll();
    EXPECT_EQ(menuCaptions(tools), (QStringList{"Upgrix", "Fetchora", "重新装人工具"}));
}

TEST(ToolsMenuInTheWindow, TheExitAnswerEndsTheStartListAndNothingFollowsIt)
{
    MainWindowFixture t;
    // A list without tools would say so in a box.
    t.http.answer(t.settings.get(Setting::ToolHost) + QStringLiteral("toviktool/toviktool0.txt"), "<html>Not Found</html>");
    t.load();
    ASSERT_EQ(t.background.pending(), 1);
    t.dialogs.clear();
    t.dialogs.answerMessage(MsgResult::Yes);
    // Answering Yes to the exit ends the transfers, so finishing the list afterwards shows no box
    // about the missing tools: the two calls are the exit question and the farewell, and the menu
    // keeps only the updater.
    t.ui().menus.menu_exit->trigger();
    EXPECT_TRUE(t.http.transfersEnded());
    t.background.finishAll();
    EXPECT_EQ(t.dialogs.calls().size(), 2);  // the question and the farewell
    EXPECT_EQ(menuCaptions(t.ui().menus.menu_toviktool), QStringList{"Upgrix"});
}

}  // namespace
