// The main window's Tools menu against a loopback update server with the real fetches:
// the list parsed into the menu, a signed tool downloaded in place of the old one, and a
// stalled list that leaves the window free and ends with the transfers.
#include "main/tools/tools_menu.h"
#include "platform/background_work.h"
#include "platform/curl/curl_http.h"
#include "platform/fake/fake_background_work.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_shell.h"
#include "platform/signature/program_signature.h"
#include "shared/error_reporter.h"
#include "shared/handshake.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/update_server/update_server_fixture.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Server = UpdateServerFixture;

TEST(ToolsMenuServer, BuildsTheMenuAndDownloadsASignedTool)
{
    Server server;
    // A list with a block the main program skips (its file name leaves the folder).
    server.writeToolList(Server::defaultToolList() + Server::block(QStringLiteral("Bad"), QStringLiteral("100"),
                                                                   QStringLiteral("..\\Bad.exe")));
    TempProgramFolder tmp;
    tmp.writeBytes(QStringLiteral("Tovik"), "main program");
    const QString fetchora = tmp.writeBytes(QStringLiteral("Fetchora"), QByteArray(300000, 'o'));
    set_ver(tmp.folder().verFile("Fetchora"), 104);

    CurlHttp http(tmp.folder());
    FakeDialogs dialogs;
    FakeShell shell;
    Settings settings(tmp.folder());
    settings.set(Setting::PublisherKey, server.publisherKey());
    const ProgramSignatureCheck signature(http, settings);
    const ErrorReporter reporter(dialogs, [](const QString&) {});
    const QString toolHost = server.host();
    QMenu menu;
    FakeBackgroundWork background;
    ToolsMenu tools(&menu, {http, background, dialogs, shell, signature, reporter, tmp.folder(), toolHost, [] { return false; }});

    tools.load_tovik_tool();
    background.finishAll();
    QStringList captions;
    for (QAction* a : menu.actions())
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Upgrix", "Fetchora", "Classura", "Telvora", "Vistora", "重新装人工具"}));
    ASSERT_EQ(tools.tool_NUM(), 4);
    EXPECT_EQ(tools.tools()[0].localVersion, QStringLiteral("104"));
    EXPECT_EQ(tools.tools()[0].installed, 1);
    EXPECT_TRUE(dialogs.calls().isEmpty());

    dialogs.answerMessage(MsgResult::Yes);  // "对于程序<Fetchora.exe>" ... "要下载最新的版本么？"
    menu.actions()[1]->trigger();
    background.finishAll();
    EXPECT_EQ(dialogs.messages(), (QStringList{"对于程序<Fetchora.exe>\r\nTovik网站上有更新的版本\r\n要下载最新的版本么？",
                                               "Fetchora.exe\r\n升级成功！"}));
    EXPECT_EQ(TempProgramFolder::readBytes(fetchora), Server::programBytes(QStringLiteral("Fetchora"), 105));
    EXPECT_TRUE(QFileInfo(fetchora).isExecutable());
    EXPECT_EQ(check_ver(tmp.folder().verFile("Fetchora")), 105);
    EXPECT_TRUE(shell.started.isEmpty());
    EXPECT_TRUE(TempProgramFolder::readBytes(tmp.path(QStringLiteral("帮助/tempPAGE1.TXT"))).isEmpty());
}

TEST(ToolsMenuServer, AStalledListLeavesTheMenuWaitingUntilTheTransfersEnd)
{
    TempProgramFolder site;
    site.writeGbk(QStringLiteral("toviktool/toviktool0.txt"), UpdateServerFixture::defaultToolList());
    LoopbackServer server(site.root());
    ASSERT_TRUE(server.listen());
    TempProgramFolder tmp;
    CurlHttp http(tmp.folder());
    FakeDialogs dialogs;
    FakeShell shell;
    Settings settings(tmp.folder());
    const ProgramSignatureCheck signature(http, settings);
    const ErrorReporter reporter(dialogs, [](const QString&) {});
    const QString toolHost = server.url(QStringLiteral("_stall/"));
    QMenu menu;
    ThreadWork background;
    ToolsMenu tools(&menu, {http, background, dialogs, shell, signature, reporter, tmp.folder(), toolHost, [] { return false; }});

    // The load returns at once; the server holds the list's connection open meanwhile.
    tools.load_tovik_tool();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 1; }, 20000));
    EXPECT_FALSE(menu.actions()[0]->isEnabled());
    menu.actions()[0]->trigger();  // the updater cannot be chosen meanwhile
    EXPECT_TRUE(dialogs.calls().isEmpty());

    // The program's end ends the transfer: its connection closes and the menu is free again,
    // as it was, without a word.
    http.endTransfers();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.actions()[0]->isEnabled(); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 20000));
    EXPECT_EQ(menu.actions().size(), 1);
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_TRUE(shell.started.isEmpty());
    EXPECT_EQ(server.requests(), QStringList{"/_stall/toviktool/toviktool0.txt"});
}

}  // namespace
