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
#include <memory>

namespace {

using Server = UpdateServerFixture;

// The menu on the real fetches, in a program folder holding the main program.
struct Rig {
    Rig(IBackgroundWork& background, const QString& toolHost, const QString& publisherKey) : toolHost(toolHost)
    {
        tmp.writeBytes(QStringLiteral("Tovik"), "main program");
        settings.set(Setting::PublisherKey, publisherKey);
        signature = std::make_unique<ProgramSignatureCheck>(http, settings);
        tools = std::make_unique<ToolsMenu>(&menu, ToolsMenu::Services{http, background, dialogs, shell, *signature,
                                                                       reporter, tmp.folder(), this->toolHost,
                                                                       WorkCancel()});
    }
    QStringList captions() const
    {
        QStringList texts;
        for (QAction* a : menu.actions())
            texts << a->text();
        return texts;
    }

    TempProgramFolder tmp;
    CurlHttp http{tmp.folder()};
    FakeDialogs dialogs;
    FakeShell shell;
    Settings settings{tmp.folder()};
    std::unique_ptr<ProgramSignatureCheck> signature;
    const ErrorReporter reporter{dialogs, [](const QString&) {}};
    const QString toolHost;
    QMenu menu;
    std::unique_ptr<ToolsMenu> tools;
};

TEST(ToolsMenuServer, BuildsTheMenuAndDownloadsASignedTool)
{
    Server server;
    // A list with a block the main program skips (its file name leaves the folder).
    server.writeToolList(Server::defaultToolList() + Server::block(QStringLiteral("Bad"), QStringLiteral("100"),
                                                                   QStringLiteral("..\\Bad.exe")));
    FakeBackgroundWork background;
    Rig r(background, server.host(), server.publisherKey());
    const QString fetchora = r.tmp.writeBytes(QStringLiteral("Fetchora"), QByteArray(300000, 'o'));
    set_ver(r.tmp.folder().verFile("Fetchora"), 104);

    r.tools->load_tovik_tool();
    background.finishAll();
    EXPECT_EQ(r.captions(), (QStringList{"Upgrix", "Fetchora", "Classura", "Telvora", "Vistora", "重新装人工具"}));
    ASSERT_EQ(r.tools->tool_NUM(), 4);
    EXPECT_EQ(r.tools->tools()[0].localVersion, QStringLiteral("104"));
    EXPECT_EQ(r.tools->tools()[0].installed, 1);
    EXPECT_TRUE(r.dialogs.calls().isEmpty());

    r.dialogs.answerMessage(MsgResult::Yes);  // "对于程序<Fetchora.exe>" ... "要下载最新的版本么？"
    r.menu.actions()[1]->trigger();
    background.finishAll();
    EXPECT_EQ(r.dialogs.messages(), (QStringList{"对于程序<Fetchora.exe>\r\nTovik网站上有更新的版本\r\n要下载最新的版本么？",
                                                 "Fetchora.exe\r\n升级成功！"}));
    EXPECT_EQ(TempProgramFolder::readBytes(fetchora), Server::programBytes(QStringLiteral("Fetchora"), 105));
    EXPECT_TRUE(QFileInfo(fetchora).isExecutable());
    EXPECT_EQ(check_ver(r.tmp.folder().verFile("Fetchora")), 105);
    EXPECT_TRUE(r.shell.started.isEmpty());
    EXPECT_TRUE(TempProgramFolder::readBytes(r.tmp.path(QStringLiteral("帮助/tempPAGE1.TXT"))).isEmpty());
}

TEST(ToolsMenuServer, AStalledListLeavesTheMenuWaitingUntilTheTransfersEnd)
{
    Server server;
    ThreadWork background;
    Rig r(background, server.stalledHost(), server.publisherKey());

    // The load returns at once; the server holds the list's connection open meanwhile.
    r.tools->load_tovik_tool();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 1; }, 20000));
    EXPECT_FALSE(r.menu.actions()[0]->isEnabled());
    r.menu.actions()[0]->trigger();  // the updater cannot be chosen meanwhile
    EXPECT_TRUE(r.dialogs.calls().isEmpty());

    // The program's end ends the transfer: its connection closes and the menu is free again,
    // as it was, without a word.
    r.http.endTransfers();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.menu.actions()[0]->isEnabled(); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 20000));
    EXPECT_EQ(r.captions(), QStringList{"Upgrix"});
    EXPECT_TRUE(r.dialogs.calls().isEmpty());
    EXPECT_TRUE(r.shell.started.isEmpty());
    EXPECT_EQ(server.requests(), QStringList{"/_stall/toviktool/toviktool0.txt"});
}

}  // namespace
