// The updater against a loopback update server with the real fetches: what it lists,
// when it downloads, that a failed download changes nothing, what a listing that cannot
// be fetched says, and that closing the window ends its fetch.
#include "platform/background_work.h"
#include "platform/curl/curl_http.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/update_server/update_server_fixture.h"
#include "tests/updater/updater_rig.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

using Server = UpdateServerFixture;

// Members are built in declaration order, so the server comes first: its host and publisher key
// must exist before `u` reads them. The temporary folder comes before `http` and `u`, which both
// take it. Moving `u` above `server` would read an unbuilt server.
struct Rig {
    Server server;
    TempProgramFolder tmp;
    // These are real fetches over the loopback. Downloads land in the program folder that this
    // fetcher is given.
    CurlHttp http{tmp.folder()};
    UpdaterRig u{tmp, http, server.host(), server.publisherKey()};

    QString cell(int row, int col) const { return u.cell(row, col); }
    QString program(const QString& name) const { return tmp.path(name); }
    // The program folder's files, hidden ones included, sorted by name. Tests compare the list to
    // exactly {"Fetchora", "Tovik"}, which proves that no temporary or stray file stayed behind.
    QStringList programFolderEntries() const
    {
        return QDir(u.tmp.root()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

TEST(UpdaterServer, ListsTheMainProgramWithItsHandshakeFiles)
{
    Rig r;
    // A local version of 589 and a run state of "1" should appear in row 1 as the local version
    // (column 5) and the run state (column 4).
    set_ver(r.u.tmp.folder().verFile("Tovik"), 589);
    set_run(r.u.tmp.folder().runFile("Tovik"), "1");
    r.u.window->menu_up_tool_Click();  // rows 2.. filled, to be emptied by the next listing
    r.u.settle();
    // This guards the emptiness check below. If row 3 had never been filled, finding it empty
    // would prove nothing.
    ASSERT_EQ(r.cell(3, 1), QStringLiteral("Telvora"));

    r.u.window->menu_up_exe_Click();
    r.u.settle();
    EXPECT_EQ(r.u.window->up_MODE(), 0);
    EXPECT_EQ(r.u.window->tool_NUM(), 1);
    // Row 1 lists the index, the caption, the server version 590 (kMainVersion), the download
    // state, the run state and the local version. The state is "已经有" because UpdaterRig wrote the
    // Tovik file.
    EXPECT_EQ(r.u.row(1), (QStringList{"1", "Tovik", "590", "已经有", "1", "589"}));
    // Row 500 is the grid's last row, since the grid has 501 rows counting the header.
    for (int row : {2, 3, 4, 500})
        EXPECT_EQ(r.u.row(row), QStringList(6, QString())) << row;
    // A main-program listing writes the help page tempPAGE1.TXT, which begins with the quoted
    // server version.
    EXPECT_TRUE(TempProgramFolder::readBytes(r.u.tmp.path(QStringLiteral("帮助/tempPAGE1.TXT"))).startsWith("\"590"));

    EXPECT_TRUE(r.u.dialogs.calls().isEmpty());

    // No version file on the server: version 0, and a box says why.
    r.server.removeFile(QStringLiteral("toviktool/tovikver.txt"));
    r.u.window->menu_up_exe_Click();
    r.u.settle();
    // A missing version file gives server version "0" rather than keeping the earlier 590.
    EXPECT_EQ(r.cell(1, 2), QStringLiteral("0"));
    EXPECT_EQ(r.u.dialogs.messages(), QStringList{"无法从升级服务器取得主程序的版本（服务器上没有这个地址（404））：" +
                                                  r.server.host() + "toviktool/tovikver.txt"});
}

TEST(UpdaterServer, ListsTheToolsWithPresenceRunStateAndLocalVersion)
{
    Rig r;
    // The test lists the main program first, so the tool listing below must switch up_MODE from 0
    // to 1.
    r.u.window->menu_up_exe_Click();
    r.u.settle();
    r.u.install(QStringLiteral("Fetchora"), "old fetchora", 104);
    r.u.install(QStringLiteral("Telvora"), "old telvora", 101, QStringLiteral("1"));
    // A ver file without its program: the tool is still absent, version "0".
    set_ver(r.u.tmp.folder().verFile("Classura"), 107);

    r.u.window->menu_up_tool_Click();
    r.u.settle();
    EXPECT_EQ(r.u.window->up_MODE(), 1);
    ASSERT_EQ(r.u.window->tool_NUM(), 4);
    EXPECT_EQ(r.u.row(1), (QStringList{"1", "Fetchora", "105", "已经有", "0", "104"}));
    EXPECT_EQ(r.u.row(2), (QStringList{"2", "Classura", "107", "未下载", "0", "0"}));
    EXPECT_EQ(r.u.row(3), (QStringList{"3", "Telvora", "102", "已经有", "1", "101"}));
    EXPECT_EQ(r.u.row(4), (QStringList{"4", "Vistora", "102", "未下载", "0", "0"}));
    EXPECT_EQ(r.u.row(5), QStringList(6, QString()));  // emptied by the main program's listing
    EXPECT_EQ(r.u.window->tool(2).fileName, QStringLiteral("Classura.exe"));
    EXPECT_EQ(r.u.window->tool(3).serverAddress, QStringLiteral("toviktool/Telvora.exe"));
    EXPECT_TRUE(r.u.window->menu_up_tool->isEnabled());
    // A tool listing leaves the help page empty, unlike the main program's listing.
    EXPECT_TRUE(TempProgramFolder::readBytes(r.u.tmp.path(QStringLiteral("帮助/tempPAGE1.TXT"))).isEmpty());
    EXPECT_TRUE(r.u.dialogs.calls().isEmpty());
}

TEST(UpdaterServer, AFailedListingKeepsTheGridAndOffersNoRow)
{
    Rig r;
    r.u.window->menu_up_tool_Click();
    r.u.settle();
    ASSERT_EQ(r.u.window->tool_NUM(), 4);
    r.server.removeFile(QStringLiteral("toviktool/toviktool0.txt"));
    r.u.window->menu_up_tool_Click();
    r.u.settle();
    // tool_NUM drops to 0 even though the old rows stay visible. The rows still show, but none of
    // them can be chosen.
    EXPECT_EQ(r.u.window->tool_NUM(), 0);
    EXPECT_EQ(r.cell(2, 1), QStringLiteral("Classura"));
    EXPECT_TRUE(r.u.window->menu_up_tool->isEnabled());
    EXPECT_EQ(r.u.dialogs.messages(), QStringList{"无法取得工具列表（服务器上没有这个地址（404））：" + r.server.host() +
                                                  "toviktool/toviktool0.txt"});

    r.u.dialogs.clear();
    // Row 2 still shows Classura, yet the click answers "请先选择一个程序" because tool_NUM is 0.
    r.u.choose(2);
    r.u.window->Cmd_new_Click();
    r.u.settle();
    EXPECT_EQ(r.u.dialogs.messages(), QStringList{"请先选择一个程序"});
}

TEST(UpdaterServer, ListsAtMost29ToolsAndKeepsRowsAfterTheLastBlock)
{
    Rig r;
    QString many;
    // The list has 35 blocks, each with caption Tn, version 100 and file Tn. Only the first 29 are
    // taken.
    for (int i = 1; i <= 35; ++i)
        many += Server::block(QStringLiteral("T%1").arg(i), QStringLiteral("100"), QStringLiteral("T%1").arg(i));
    r.server.writeToolList(many);
    r.u.window->menu_up_tool_Click();
    r.u.settle();
    EXPECT_EQ(r.u.window->tool_NUM(), 29);
    EXPECT_EQ(r.cell(29, 1), QStringLiteral("T29"));
    EXPECT_EQ(r.cell(30, 1), QString());

    // A shorter list rewrites its rows only; the rows after it keep what they showed.
    r.server.writeToolList(Server::defaultToolList());
    r.u.window->menu_up_tool_Click();
    r.u.settle();
    EXPECT_EQ(r.u.window->tool_NUM(), 4);
    EXPECT_EQ(r.cell(4, 1), QStringLiteral("Vistora"));
    // Row 5 keeps T5 from the 29-tool listing, because the four-tool list rewrites only rows 1 to
    // 4.
    EXPECT_EQ(r.cell(5, 1), QStringLiteral("T5"));
}

// What a click on "下载最新版本" does for one listed tool.
TEST(UpdaterServer, DecisionTable)
{
    // Each case writes a one-block list for Fetchora. beforeListing runs before the listing click.
    // afterListing runs between the listing and the download click.
    struct Case {
        const char* what;
        const char* listedVersion;                    // the server's version in the tool list
        std::function<void(UpdaterRig&)> beforeListing;
        std::function<void(UpdaterRig&)> afterListing;
        const char* message;                          // "" for none
        bool downloads;
    };
    const QByteArray old = "old fetchora program";
    // The version cases show how the decision is made. Only the case where the listed text equals
    // the local text ("104" against 104) counts as current. "0104", a lower version and a higher
    // one all download.
    const Case cases[] = {
        {"same version", "104", [&](UpdaterRig& u) { u.install("Fetchora", old, 104); }, {}, "已经是最新版本了", false},
        {"same number, other text", "0104", [&](UpdaterRig& u) { u.install("Fetchora", old, 104); }, {}, "", true},
        {"newer on the server", "105", [&](UpdaterRig& u) { u.install("Fetchora", old, 104); }, {}, "", true},
        {"older on the server", "103", [&](UpdaterRig& u) { u.install("Fetchora", old, 104); }, {}, "", true},
        {"absent", "104", {}, {}, "", true},
        {"running", "105", [&](UpdaterRig& u) { u.install("Fetchora", old, 104, "1"); }, {},
         "该程序正在运行，\r\n请关闭后再试，\r\n如还有问题，\r\n请点帮助。", false},
        {"stopped since the listing", "105", [&](UpdaterRig& u) { u.install("Fetchora", old, 104, "1"); },
         [](UpdaterRig& u) { set_run(u.tmp.folder().runFile("Fetchora"), "0"); }, "", true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh Rig, so every case starts with a new server, folder and window.
        Rig r;
        r.server.writeToolList(Server::block("Fetchora", c.listedVersion, "Fetchora.exe"));
        if (c.beforeListing)
            c.beforeListing(r.u);
        r.u.window->menu_up_tool_Click();
        r.u.settle();
        if (c.afterListing)
            c.afterListing(r.u);
        // Clearing the requests here means `requested` below sees only what the download click
        // fetched.
        r.server.clearRequests();
        // This is the download state before the click. Cases that download nothing expect it
        // unchanged.
        const QString listed = r.cell(1, 3);
        r.u.choose(1);
        r.u.window->Cmd_new_Click();
        r.u.settle();

        EXPECT_EQ(r.u.dialogs.messages(), c.message[0] ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.what;
        EXPECT_EQ(r.server.requested(QStringLiteral("toviktool/Fetchora.exe")), c.downloads) << c.what;
        EXPECT_EQ(r.cell(1, 3), c.downloads ? QStringLiteral("下载成功！") : listed) << c.what;
        if (c.downloads) {
            // The server always publishes Fetchora at version 105, whatever version the list
            // names. So a download always yields programBytes("Fetchora", 105).
            EXPECT_EQ(TempProgramFolder::readBytes(r.program("Fetchora")), Server::programBytes("Fetchora", 105)) << c.what;
        }
    }
}

TEST(UpdaterServer, ASignedDownloadReplacesTheProgramAndRecordsItsVersion)
{
    Rig r;
    // The installed program is 300000 bytes, more than the new program. Writing over it without
    // truncating would leave a tail that the byte comparison below would catch.
    const QString target = r.u.install(QStringLiteral("Fetchora"), QByteArray(300000, 'o'), 104);
    r.u.window->menu_up_tool_Click();
    r.u.settle();
    r.u.choose(1);
    r.u.window->Cmd_new_Click();
    r.u.settle();

    EXPECT_EQ(r.cell(1, 3), QStringLiteral("下载成功！"));
    EXPECT_EQ(r.cell(1, 5), QStringLiteral("105"));
    EXPECT_EQ(r.u.window->tool(1).localVersion, QStringLiteral("105"));
    EXPECT_EQ(TempProgramFolder::readBytes(target), Server::programBytes("Fetchora", 105));  // no tail left
    EXPECT_TRUE(QFileInfo(target).isExecutable());
    // The ver file is rewritten as "105\r\n" with a CRLF ending.
    EXPECT_EQ(TempProgramFolder::readBytes(r.u.tmp.folder().verFile("Fetchora")), QByteArray("105\r\n"));
    EXPECT_TRUE(r.u.window->Cmd_new->isEnabled());
    EXPECT_EQ(r.programFolderEntries(), (QStringList{"Fetchora", "Tovik"}));  // no temporary file left
    EXPECT_TRUE(r.u.dialogs.calls().isEmpty());

    // The run never starts what it replaced, and the next click finds it current.
    EXPECT_TRUE(r.u.shell.started.isEmpty());
    // The local version is now 105, which matches the listed 105, so a second click only reports
    // "已经是最新版本了".
    r.u.window->Cmd_new_Click();
    r.u.settle();
    EXPECT_EQ(r.u.dialogs.messages(), QStringList{"已经是最新版本了"});
}

TEST(UpdaterServer, TheMainProgramIsReplacedFromItsOwnServerFiles)
{
    Rig r;
    // The local 589 is below the server's 590, so the download goes ahead. The main program comes
    // from the server's "toviktool/toviknew.exe" rather than from a tool list.
    set_ver(r.u.tmp.folder().verFile("Tovik"), 589);
    r.u.window->menu_up_exe_Click();
    r.u.settle();
    r.u.choose(1);
    r.u.window->Cmd_new_Click();
    r.u.settle();
    EXPECT_EQ(r.cell(1, 3), QStringLiteral("下载成功！"));
    EXPECT_EQ(TempProgramFolder::readBytes(r.program("Tovik")), Server::programBytes("Tovik", 590));
    EXPECT_EQ(check_ver(r.u.tmp.folder().verFile("Tovik")), 590);
}

TEST(UpdaterServer, AFailedDownloadLeavesProgramAndVerFileByteIdentical)
{
    // `serve` changes the server before the listing. `fetchesProgram` says whether the program's
    // address is requested at all.
    struct Case {
        const char* what;
        const char* listedVersion;
        std::function<void(Server&)> serve;
        bool fetchesProgram;
    };
    const QString path = QStringLiteral("toviktool/Fetchora.exe");
    // The first four cases fail on what comes back from the server. The last four fail on the
    // listed version before anything is fetched. "40000" lies beyond the 16-bit range that set_ver
    // writes (−32768 to 32767).
    const Case cases[] = {
        {"ten bytes", "105", [&](Server& s) { s.publish(path, "0123456789"); }, true},
        {"bad signature", "105", [&](Server& s) { s.publishWithBadSignature(path, Server::programBytes("Fetchora", 105)); }, true},
        {"missing signature", "105", [&](Server& s) { s.publishUnsigned(path, Server::programBytes("Fetchora", 105)); }, true},
        {"missing program", "105", [&](Server& s) { s.removeFile(path); }, true},
        {"version not a number", "10a", {}, false},
        {"version not whole", "105.5", {}, false},
        {"version empty", "", {}, false},
        {"version beyond an Integer", "40000", {}, false},
    };
    for (const Case& c : cases) {
        Rig r;
        const QString target = r.u.install(QStringLiteral("Fetchora"), QByteArray(300000, 'o'), 104);
        const QString verFile = r.u.tmp.folder().verFile("Fetchora");
        // Snapshots taken before the download, so each failure can be checked byte for byte.
        const QByteArray programBefore = TempProgramFolder::readBytes(target);
        const QByteArray verBefore = TempProgramFolder::readBytes(verFile);
        r.server.writeToolList(Server::block("Fetchora", c.listedVersion, "Fetchora.exe"));
        if (c.serve)
            c.serve(r.server);
        r.u.window->menu_up_tool_Click();
        r.u.settle();
        r.server.clearRequests();
        r.u.choose(1);
        r.u.window->Cmd_new_Click();
        r.u.settle();

        EXPECT_EQ(r.cell(1, 3), QStringLiteral("下载失败！")) << c.what;
        EXPECT_EQ(r.cell(1, 5), QStringLiteral("104")) << c.what;
        EXPECT_EQ(r.u.window->tool(1).localVersion, QStringLiteral("104")) << c.what;
        EXPECT_EQ(TempProgramFolder::readBytes(target), programBefore) << c.what;
        EXPECT_EQ(TempProgramFolder::readBytes(verFile), verBefore) << c.what;
        EXPECT_EQ(r.programFolderEntries(), (QStringList{"Fetchora", "Tovik"})) << c.what;
        EXPECT_EQ(r.server.requested(path), c.fetchesProgram) << c.what;
        EXPECT_TRUE(r.u.window->Cmd_new->isEnabled()) << c.what;
        // Failures are shown only in the row's state cell, never in a box.
        EXPECT_TRUE(r.u.dialogs.calls().isEmpty()) << c.what;
    }
}

TEST(UpdaterServer, NamesThatLeaveTheProgramFolderAreListedButNeverFetchedOrRead)
{
    Rig r;
    // Handshake files where the bad caption would point: they must not be read.
    r.u.tmp.writeBytes(QStringLiteral("evilver.txt"), "150\r\n");
    r.u.tmp.writeBytes(QStringLiteral("evilrun.txt"), "\"1\"\r\n");
    r.server.writeToolList(Server::block("Fetchora", "105", "..\\x.exe") + Server::block("../evil", "105", "Fetchora.exe") +
                           Server::block("Classura", "107", "sub/Classura.exe") + Server::block("Vistora", "102", "") +
                           Server::block("Telvora", "102", "Telvora.exe"));
    r.u.install(QStringLiteral("Fetchora"), "installed", 104);
    r.u.window->menu_up_tool_Click();
    r.u.settle();
    ASSERT_EQ(r.u.window->tool_NUM(), 5);
    EXPECT_EQ(r.u.row(2), (QStringList{"2", "../evil", "105", "已经有", "0", "0"}));
    EXPECT_EQ(r.cell(4, 3), QStringLiteral("未下载"));  // an empty file name is no program

    // Rows 1 to 4 hold "..\x.exe", the caption "../evil", "sub/Classura.exe" and an empty name.
    // Each must fail without making a single request.
    for (int row = 1; row <= 4; ++row) {
        r.server.clearRequests();
        r.u.choose(row);
        r.u.window->Cmd_new_Click();
        r.u.settle();
        EXPECT_EQ(r.cell(row, 3), QStringLiteral("下载失败！")) << row;
        EXPECT_TRUE(r.server.requests().isEmpty()) << row;
    }
    EXPECT_EQ(TempProgramFolder::readBytes(r.program("Fetchora")), QByteArray("installed"));
    EXPECT_EQ(check_ver(r.u.tmp.folder().verFile("Fetchora")), 104);
    // Nothing may be created one level above the program folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(r.u.tmp.root()).filePath(QStringLiteral("../x"))));

    // The good row after them still downloads.
    r.u.choose(5);
    r.u.window->Cmd_new_Click();
    r.u.settle();
    EXPECT_EQ(r.cell(5, 3), QStringLiteral("下载成功！"));
}

TEST(UpdaterServer, TheServerOptionsChooseWhereTheNextListingComesFrom)
{
    Rig r;
    // The default product site is the shipped folder "帮助/site/", read as a file address.
    r.tmp.writeGbk(QStringLiteral("帮助/site/toviktool/toviktool0.txt"),
                   Server::block(QStringLiteral("Classura"), QStringLiteral("106"), QStringLiteral("Classura.exe")));
    // Option_tovik1 makes the next listing come from the site host. By default that is a file
    // address under 帮助/site/, so the loopback server gets no request.
    r.u.window->Option_tovik1_Click();
    r.u.window->menu_up_tool_Click();
    r.u.settle();
    ASSERT_EQ(r.u.window->tool_NUM(), 1);
    EXPECT_EQ(r.cell(1, 1), QStringLiteral("Classura"));
    EXPECT_TRUE(r.server.requests().isEmpty());

    // Option_tovik2 returns to the second host, which UpdaterRig set to the loopback server.
    r.u.window->Option_tovik2_Click();
    r.u.window->menu_up_tool_Click();
    r.u.settle();
    EXPECT_EQ(r.u.window->tool_NUM(), 4);
    EXPECT_TRUE(r.server.requested(QStringLiteral("toviktool/toviktool0.txt")));
}

// A server that cannot be reached, refusing the connection or holding it without an
// answer: the tools' listing keeps the grid and says why, and the main program's listing
// shows server version 0 and says why.
TEST(UpdaterServer, AListingFromAServerThatCannotBeReachedSaysWhy)
{
    Server stalling;
    QString refusing;
    {
        // This server listens and is then destroyed as the scope ends. Its address is left naming
        // a port where nothing listens, which is the "refused" case.
        QTemporaryDir root;
        LoopbackServer gone(root.path());
        ASSERT_TRUE(gone.listen());
        refusing = gone.url();
    }
    struct Case {
        const char* what;
        QString host;
        const char* why;
    };
    const Case cases[] = {
        {"refused", refusing, "无法连接到服务器（服务器没有开放或拒绝了连接）"},
        {"stalled", stalling.stalledHost(), "连接超时：服务器没有在限定的时间内送完数据"},
    };
    for (const Case& c : cases) {
        TempProgramFolder tmp;
        CurlLimits limits;
        // A 500 ms text timeout makes the stalled case fail quickly instead of waiting for the
        // default limit.
        limits.textTimeout = std::chrono::milliseconds(500);
        CurlHttp http(tmp.folder(), limits);
        UpdaterRig u{tmp, http, c.host, QString()};
        const QString why = QString::fromUtf8(c.why);

        u.window->menu_up_tool->trigger();
        u.settle();
        EXPECT_EQ(u.window->tool_NUM(), 0) << c.what;
        EXPECT_EQ(u.row(1), QStringList(6, QString())) << c.what;
        EXPECT_TRUE(u.window->menu_up_tool->isEnabled()) << c.what;
        EXPECT_EQ(u.dialogs.messages(),
                  QStringList{"无法取得工具列表（" + why + "）：" + c.host + "toviktool/toviktool0.txt"})
            << c.what;

        u.dialogs.clear();
        u.window->menu_up_exe->trigger();
        u.settle();
        // With no server answer, row 1 shows server version "0". It is still "已经有" because the
        // Tovik file exists.
        EXPECT_EQ(u.row(1), (QStringList{"1", "Tovik", "0", "已经有", "0", "0"})) << c.what;
        EXPECT_TRUE(u.window->menu_up_exe->isEnabled()) << c.what;
        EXPECT_EQ(u.dialogs.messages(),
                  QStringList{"无法从升级服务器取得主程序的版本（" + why + "）：" + c.host + "toviktool/tovikver.txt"})
            << c.what;
    }
}

// The window closed during a listing from a server that sends its headers and then
// nothing: the connection goes at once and nothing more is shown; the window worked
// meanwhile, and the next start's listing is answered at once.
TEST(UpdaterServer, ClosingTheWindowEndsItsListingAndTheNextListingIsAnsweredAtOnce)
{
    Server server;
    TempProgramFolder tmp;
    CurlHttp http(tmp.folder());
    // ThreadWork runs the fetch on a real thread, so the listing proceeds while the test waits,
    // unlike finishAll in the fakes.
    ThreadWork background;
    UpdaterRig closed{tmp, http, server.stalledHost(), QString(), &background};
    closed.window->show();
    closed.window->menu_up_tool->trigger();
    // The test waits up to 20 s until the stalled server holds the listing's connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 1; }, 20000));
    EXPECT_FALSE(closed.window->menu_up_tool->isEnabled());
    closed.window->menu_up_exe->trigger();  // ignored while the listing runs
    // A working option click during the listing shows that the window still responds while it
    // waits.
    closed.window->Option_tovik1->click();

    // The next message box is the exit question that close() asks. Answering Yes lets the window
    // close.
    closed.dialogs.answerMessage(MsgResult::Yes);
    QElapsedTimer closing;
    closing.start();
    ASSERT_TRUE(closed.window->close());
    // The connection must drop within 1 s, and close() itself must return within 1 s, so it does
    // not wait for the stalled fetch.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 1000));
    EXPECT_LT(closing.elapsed(), 1000);

    // The same fetcher and worker are reused, so nothing left over from the closed window may
    // delay this listing.
    UpdaterRig next{tmp, http, server.host(), QString(), &background};
    next.window->menu_up_tool->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return next.window->tool_NUM() == 4; }, 5000));
    EXPECT_TRUE(next.dialogs.calls().isEmpty());
    EXPECT_EQ(closed.dialogs.messages().size(), 1);  // the exit question only
    EXPECT_EQ(closed.window->tool_NUM(), 0);
    EXPECT_EQ(closed.cell(1, 1), QString());
    // Exactly two requests reach the server. The ignored main-program trigger fetched nothing.
    EXPECT_EQ(server.requests(), (QStringList{"/_stall/toviktool/toviktool0.txt", "/toviktool/toviktool0.txt"}));
}

}  // namespace
