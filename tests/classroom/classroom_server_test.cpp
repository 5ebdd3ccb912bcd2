// The classroom against a lesson server on the loopback, with real fetches on a thread of
// their own and the real player (null audio): logon, the directory, a lesson that plays
// and switches its pages as the audio goes on, and logons that end with the window or the
// program.
#include "classroom/frm_wave.h"
#include "classroom/lesson_playback.h"
#include "platform/curl/curl_http.h"
#include "platform/fake/fake_browser.h"
#include "platform/mpv/mpv_player.h"
#include "platform/runtime/settings.h"
#include "platform/widgets/flex_grid.h"
#include "tests/support/lesson_server/lesson_server_fixture.h"
#include "tests/support/loopback/loopback_server.h"
#include "tests/support/lesson_server/lesson_tree.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/tool_fakes.h"

#include <QAction>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

TEST(ClassroomAgainstALessonServer, LogsOnOpensADirectoryAndPlaysALessonPageByPage)
{
    LessonServerFixture server;
    TempProgramFolder tmp;
    CurlHttp http(tmp.folder());
    ThreadWork background;
    ToolFakes fakes(tmp.folder(), &http);
    fakes.settings.set(Setting::ToolHost, server.host());
    const ToolAdapters base = fakes.adapters();
    ToolAdapters adapters{base.http,     base.shell,    base.dialogs, base.clock, base.random,
                          base.signature, base.settings, background,   base.folder};
    adapters.makePlayer = [](PlayerPanels panels, QString* why) -> std::unique_ptr<IPlayer> {
        MpvPlayerOptions options;
        options.panels = panels;
        options.audioOutput = QStringLiteral("null");
        return MpvPlayer::create(options, why);
    };
    FakeBrowser* browser = nullptr;
    adapters.makeBrowser = [&browser] {
        auto b = std::make_unique<FakeBrowser>();
        browser = b.get();
        return b;
    };
    auto frame = fakes.frame(Frm_wave::toolIdentity());
    Frm_wave window(*frame, adapters);
    ASSERT_TRUE(window.Form_Load());
    ASSERT_TRUE(window.Timer1->isActive());

    window.menu_login2->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(window.web_BUSY(), Frm_wave::kIdle, 20000);
    EXPECT_EQ(window.menu_login2->text(), QStringLiteral("Tovik服务器2(正常状态)"));
    ASSERT_EQ(window.web_DIRrec().size(), 2);
    EXPECT_EQ(window.webGrid_dir->textMatrix(1, 2), lessontree::unit1Name());

    window.webGrid_dir->setRow(1);
    window.webGrid_dir->setCol(2);
    window.webGrid_dir_DblClick();
    QTRY_COMPARE_WITH_TIMEOUT(window.web_BUSY(), Frm_wave::kIdle, 20000);
    ASSERT_EQ(window.web_FILErec().count(), 2);
    EXPECT_EQ(window.webGrid_file->textMatrix(2, 2), QStringLiteral("Lesson 2 Numbers"));
    EXPECT_TRUE(fakes.dialogs.calls().isEmpty());

    window.webGrid_file->setRow(1);
    window.webGrid_file->setCol(2);
    window.webGrid_file_DblClick();
    const QString unit1 = server.serverBase() + QStringLiteral("unit1/");
    EXPECT_EQ(browser->calls, QStringList{"navigate " + unit1 + "hello1.htm"});
    // The timer follows the audio: the bar once the length is known, then the next page.
    QTRY_VERIFY_WITH_TIMEOUT(browser->calls.contains("navigate " + unit1 + "hello2.htm"), 20000);
    EXPECT_TRUE(window.playback().web_BARpainted());
    EXPECT_EQ(window.playback().web_BARseg().size(), 3);
    EXPECT_GE(window.playback().player().position(), lessontree::kHelloPoints[1] - 200);
    EXPECT_TRUE(server.requests().contains(QStringLiteral("/tovikhost/unit1/hello.wav")));
    EXPECT_TRUE(fakes.dialogs.calls().isEmpty());
}

TEST(ClassroomAgainstALessonServer, TheShippedSiteIsServer1AndItIsClosed)
{
    const ProgramFolder shipped(qEnvironmentVariable("TOVIK_PROGRAM_DIR"));
    const Settings settings(shipped);
    const LessonServers servers(settings);
    TempProgramFolder tmp;
    const ServerFileTemps temps{tmp.path(QStringLiteral("帮助/tempPAGE1.TXT")), tmp.path(QStringLiteral("帮助/tempPAGE2.TXT"))};
    CurlHttp http(shipped);
    EXPECT_EQ(fetchLogon(http, servers.server1, temps).status, ServerStatus::Closed);
    for (const char* page : {"webclose.htm", "help/helpnetclass.htm"})
        EXPECT_TRUE(http.getText(servers.site + QString::fromLatin1(page)).ok) << page;
}

// A lesson server that sends its headers and then nothing: the logon waits, and the
// program's end (the window gone, the transfers ended) ends it at once with its connection.
TEST(ClassroomAgainstALessonServer, ALogonUnderWayEndsWithTheProgram)
{
    TempProgramFolder site;
    site.writeGbk(QStringLiteral("tovikhost/webopen.txt"), QStringLiteral("open"));
    LoopbackServer server(site.root());
    ASSERT_TRUE(server.listen());
    TempProgramFolder tmp;
    CurlHttp http(tmp.folder());
    auto background = std::make_unique<ThreadWork>();
    ToolFakes fakes(tmp.folder(), &http);
    fakes.settings.set(Setting::ToolHost, server.url(QStringLiteral("_stall/")));
    const ToolAdapters base = fakes.adapters();
    ToolAdapters adapters{base.http,      base.shell,    base.dialogs, base.clock, base.random,
                          base.signature, base.settings, *background,  base.folder};
    adapters.makePlayer = fakes.makePlayer;
    adapters.makeBrowser = [] { return std::make_unique<FakeBrowser>(); };
    auto frame = fakes.frame(Frm_wave::toolIdentity());
    auto window = std::make_unique<Frm_wave>(*frame, adapters);
    ASSERT_TRUE(window->Form_Load());

    window->menu_login2->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 1; }, 5000));
    EXPECT_NE(window->web_BUSY(), Frm_wave::kIdle);

    QElapsedTimer ending;
    ending.start();
    window.reset();
    http.endTransfers();
    background.reset();
    EXPECT_LT(ending.elapsed(), 1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 1000));
}

// The window hidden ("隐藏") or closed ("退出", Yes) during a logon to a lesson server that
// sends its headers and then nothing: the connection goes at once, and the next start's
// logon to a server that answers is answered at once.
TEST(ClassroomAgainstALessonServer, HidingOrClosingTheWindowEndsItsLogonAndTheNextLogonIsAnsweredAtOnce)
{
    LessonServerFixture server;
    TempProgramFolder tmp;
    CurlHttp http(tmp.folder());
    ThreadWork background;
    ToolFakes fakes(tmp.folder(), &http);
    const ToolAdapters base = fakes.adapters();
    ToolAdapters adapters{base.http,      base.shell,    base.dialogs, base.clock, base.random,
                          base.signature, base.settings, background,   base.folder};
    adapters.makePlayer = fakes.makePlayer;
    adapters.makeBrowser = [] { return std::make_unique<FakeBrowser>(); };
    auto frame = fakes.frame(Frm_wave::toolIdentity());
    struct Case {
        const char* what;
        std::function<void(Frm_wave&)> dismiss;
    };
    const Case cases[] = {
        {"hidden", [](Frm_wave& w) { w.menu_hide->trigger(); }},
        {"closed",
         [&fakes](Frm_wave& w) {
             fakes.dialogs.answerMessage(MsgResult::Yes);
             w.menu_exit->trigger();
         }},
    };
    for (const Case& c : cases) {
        fakes.settings.set(Setting::ToolHost, server.host() + QStringLiteral("_stall/"));
        Frm_wave dismissed(*frame, adapters);
        ASSERT_TRUE(dismissed.Form_Load());
        dismissed.show();
        dismissed.menu_login2->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 1; }, 5000)) << c.what;

        QElapsedTimer ending;
        ending.start();
        c.dismiss(dismissed);
        EXPECT_TRUE(dismissed.isHidden()) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 1000)) << c.what;
        EXPECT_LT(ending.elapsed(), 1000) << c.what;

        fakes.settings.set(Setting::ToolHost, server.host());
        Frm_wave next(*frame, adapters);
        ASSERT_TRUE(next.Form_Load());
        next.menu_login2->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return next.web_BUSY() == Frm_wave::kIdle; }, 5000)) << c.what;
        EXPECT_EQ(next.menu_login2->text(), QStringLiteral("Tovik服务器2(正常状态)")) << c.what;
        EXPECT_EQ(dismissed.menu_login2->text(), QStringLiteral("Tovik服务器2(未登录)")) << c.what;
        EXPECT_EQ(fakes.dialogs.messages().filter(QStringLiteral("联络")), QStringList()) << c.what;
        fakes.dialogs.clear();
    }
}

}  // namespace
