// The classroom against a lesson server on the loopback, with real fetches on a thread of
// their own and the real player (null audio): logon, the directory, a lesson that plays
// and switches its pages as the audio goes on, through its repeats; a lesson whose server
// goes away while it plays; and logons that end with the window or the program.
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

// The classroom window as its entry builds it, but with a browser that records its pages,
// on the lesson tree served on the loopback as lesson server 2.
struct RealClassroom {
    LessonServerFixture server;
    TempProgramFolder tmp;
    CurlHttp http{tmp.folder()};
    ThreadWork background;
    ToolFakes fakes{tmp.folder(), &http};
    FakeBrowser* browser = nullptr;
    std::unique_ptr<ToolFrame> frame;
    std::unique_ptr<Frm_wave> window;

    RealClassroom()
    {
        fakes.settings.set(Setting::ToolHost, server.host());
        const ToolAdapters base = fakes.adapters();
        ToolAdapters adapters{base.http,      base.shell,    base.dialogs, base.clock, base.random,
                              base.signature, base.settings, background,   base.folder};
        adapters.makePlayer = [](PlayerPanels panels, QString* why) -> std::unique_ptr<IPlayer> {
            MpvPlayerOptions options;
            options.panels = panels;
            options.audioOutput = QStringLiteral("null");
            return MpvPlayer::create(options, why);
        };
        adapters.makeBrowser = [this] {
            auto b = std::make_unique<FakeBrowser>();
            browser = b.get();
            return b;
        };
        frame = fakes.frame(Frm_wave::toolIdentity());
        window = std::make_unique<Frm_wave>(*frame, adapters);
        EXPECT_TRUE(window->Form_Load());
        EXPECT_TRUE(window->Timer1->isActive());
    }

    QString unit1(const QString& file) const { return server.serverBase() + QStringLiteral("unit1/") + file; }
    // Logs on to lesson server 2 and opens its first directory.
    bool openUnit1()
    {
        window->menu_login2->trigger();
        if (!QTest::qWaitFor([this] { return window->web_BUSY() == Frm_wave::kIdle; }, 20000))
            return false;
        window->webGrid_dir->setRow(1);
        window->webGrid_dir->setCol(2);
        window->webGrid_dir_DblClick();
        return QTest::qWaitFor([this] { return window->web_BUSY() == Frm_wave::kIdle; }, 20000);
    }
    void openLesson(int row)
    {
        window->webGrid_file->setRow(row);
        window->webGrid_file->setCol(2);
        window->webGrid_file_DblClick();
    }
    // Makes unit 1's list one lesson, "One", whose audio is `audio` and whose pages are
    // hello1.htm at 0 and hello2.htm at 3000 ms.
    void listOneLesson(const QString& audio)
    {
        server.writeGbk(QStringLiteral("tovikhost/unit1/lessons.txt"),
                        QStringLiteral("<filename>One<waveaddress>%1<end>\r\n<time>0<fileaddress>%2<end>\r\n"
                                       "<time>3000<fileaddress>%3<end>\r\n")
                            .arg(audio, unit1(QStringLiteral("hello1.htm")), unit1(QStringLiteral("hello2.htm"))));
    }
    // The pages the browser was sent to, in order.
    QStringList pages() const
    {
        QStringList out;
        for (const QString& call : browser->calls) {
            if (call.startsWith(QStringLiteral("navigate ")))
                out << call.mid(9);
        }
        return out;
    }
};

TEST(ClassroomAgainstALessonServer, LogsOnOpensADirectoryAndPlaysALessonPageByPage)
{
    RealClassroom c;
    Frm_wave& window = *c.window;
    window.menu_login2->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.web_BUSY() == Frm_wave::kIdle; }, 20000));
    EXPECT_EQ(window.menu_login2->text(), QStringLiteral("Tovik服务器2(正常状态)"));
    ASSERT_EQ(window.web_DIRrec().size(), 2);
    EXPECT_EQ(window.webGrid_dir->textMatrix(1, 2), lessontree::unit1Name());

    window.webGrid_dir->setRow(1);
    window.webGrid_dir->setCol(2);
    window.webGrid_dir_DblClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.web_BUSY() == Frm_wave::kIdle; }, 20000));
    ASSERT_EQ(window.web_FILErec().count(), 2);
    EXPECT_EQ(window.webGrid_file->textMatrix(2, 2), QStringLiteral("Lesson 2 Numbers"));
    EXPECT_TRUE(c.fakes.dialogs.calls().isEmpty());

    c.openLesson(1);
    EXPECT_EQ(c.pages(), QStringList{c.unit1(QStringLiteral("hello1.htm"))});
    // The timer follows the audio: the bar once the length is known, then the next page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.pages().contains(c.unit1(QStringLiteral("hello2.htm"))); }, 20000));
    EXPECT_TRUE(window.playback().web_BARpainted());
    EXPECT_EQ(window.playback().web_BARseg().size(), 3);
    EXPECT_GE(window.playback().player().position(), lessontree::kHelloPoints[1]);
    EXPECT_TRUE(c.server.requests().contains(QStringLiteral("/tovikhost/unit1/hello.wav")));
    EXPECT_TRUE(c.fakes.dialogs.calls().isEmpty());
}

// The window's own timer ticks as the event loop gets to it, late now and then, and mpv's
// position moves in uneven steps, also after each restart from 1 ms.
TEST(ClassroomAgainstALessonServer, EachPageOfTheDemoLessonShowsOncePerPassThroughThreeRepeats)
{
    RealClassroom c;
    ASSERT_TRUE(c.openUnit1());
    const QStringList pass{c.unit1(QStringLiteral("hello1.htm")), c.unit1(QStringLiteral("hello2.htm")),
                           c.unit1(QStringLiteral("hello3.htm"))};
    // After every tick (this runs after the window's own handler): the page shown last
    // never comes before its point.
    QStringList early;
    QObject::connect(c.window->Timer1, &QTimer::timeout, c.window.get(), [&] {
        const QStringList shown = c.pages();
        const qint64 pos = c.window->playback().player().position();
        const int k = static_cast<int>(pass.indexOf(shown.isEmpty() ? QString() : shown.last()));
        if (k >= 0 && pos < lessontree::kHelloPoints[k])
            early << QStringLiteral("%1 at %2 ms").arg(shown.last()).arg(pos);
    });
    c.openLesson(1);
    const QStringList expected = pass + pass + pass + QStringList{pass[0]};
    const int clip = lessontree::kHelloSeconds * 1000;
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.pages().size() >= expected.size(); }, 3 * clip + 20000));
    EXPECT_EQ(c.pages().mid(0, expected.size()).join(u' ').toStdString(), expected.join(u' ').toStdString());
    EXPECT_TRUE(early.isEmpty()) << early.join(u' ').toStdString();
    EXPECT_TRUE(c.fakes.dialogs.calls().isEmpty());
}

TEST(ClassroomAgainstALessonServer, ALessonWhoseServerGoesWhileItPlaysSaysWhy)
{
    RealClassroom c;
    // The lesson's audio comes only half way: the server is gone after that.
    const QString audio = c.server.host() + QStringLiteral("_cut/tovikhost/unit1/hello.wav");
    c.listOneLesson(audio);
    ASSERT_TRUE(c.openUnit1());
    c.openLesson(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.fakes.dialogs.calls().isEmpty(); }, 20000));
    EXPECT_EQ(c.fakes.dialogs.messages(), QStringList{"无法播放：" + audio + "\r\n网络连接中断，文件没有全部收到"});
    EXPECT_EQ(c.fakes.dialogs.calls().last().icon, MsgIcon::Exclamation);
    EXPECT_NEAR(c.window->playback().player().position(), lessontree::kHelloSeconds * 1000 / 2, 500);
}

// A server that streams its answers sends no Content-Length: the player knows no length
// until the clip ends. The pages follow the sound all the same, and the lesson repeats.
TEST(ClassroomAgainstALessonServer, ALessonServedWithoutItsLengthTurnsItsPagesAndRepeats)
{
    RealClassroom c;
    c.listOneLesson(c.server.host() + QStringLiteral("_whole/tovikhost/unit1/hello.wav"));
    ASSERT_TRUE(c.openUnit1());
    c.openLesson(1);
    const QStringList pass{c.unit1(QStringLiteral("hello1.htm")), c.unit1(QStringLiteral("hello2.htm"))};
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.pages().size() >= 2; }, 20000));
    EXPECT_EQ(c.window->playback().player().length(), 0);
    EXPECT_FALSE(c.window->playback().web_BARpainted());

    // The end tells the length: the lesson starts again, now with its bar and progress.
    const QStringList expected = pass + pass;
    const int clip = lessontree::kHelloSeconds * 1000;
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.pages().size() >= expected.size(); }, clip + 20000));
    EXPECT_EQ(c.pages().mid(0, expected.size()).join(u' ').toStdString(), expected.join(u' ').toStdString());
    EXPECT_NEAR(c.window->playback().player().length(), clip, 300);
    EXPECT_TRUE(c.window->playback().web_BARpainted());
    EXPECT_EQ(c.window->playback().web_BARseg().size(), 2);
    EXPECT_GT(c.window->Slider1->value(), 0);
    EXPECT_TRUE(c.fakes.dialogs.calls().isEmpty());
}

TEST(ClassroomAgainstALessonServer, ALessonWhoseAudioIsNotThereSaysTheServersAnswer)
{
    RealClassroom c;
    const QString audio = c.unit1(QStringLiteral("missing.wav"));
    c.listOneLesson(audio);
    ASSERT_TRUE(c.openUnit1());
    c.openLesson(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.fakes.dialogs.calls().isEmpty(); }, 20000));
    EXPECT_EQ(c.fakes.dialogs.messages(), QStringList{"无法播放：" + audio + "\r\n服务器上没有这个地址（404）"});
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
