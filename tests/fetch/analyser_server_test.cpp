// The analyser against a page server on the loopback, with real fetches on a thread of
// their own: a GBK page fetched from the browser's address and analysed, a page the
// server does not have, and fetches that end with the analyser or the program.
#include "platform/curl/curl_http.h"
#include "tests/fetch/fetch_rig.h"
#include "tests/support/loopback/loopback_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString page()
{
    return QStringLiteral(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
        "<title>听力材料</title></head><body>\r\n"
        "<p>第一课 <a href=\"lesson1.mp3\">课文录音</a></p>\r\n"
        "<p>第二课 <a href=\"http://other.test/lesson2.rm\">课文录音</a></p>\r\n"
        "<p>讲义 <a href=\"/notes/unit1.txt\">讲义下载</a></p>\r\n"
        "</body></html>\r\n");
}

struct Served {
    Served()
    {
        folder.writeGbk(QStringLiteral("site/music/index.htm"), page());
        EXPECT_TRUE(server.listen());
    }
    TempProgramFolder folder;  // only its "site" folder is served
    LoopbackServer server{folder.path(QStringLiteral("site"))};
};

// The resource browser with real fetches on a thread of its own, started as its entry
// starts it, the start page loaded.
struct ServedBrowser {
    explicit ServedBrowser(CurlLimits limits = {}) : http(tmp.folder(), limits)
    {
        fakes.settings.set(Setting::SiteHost, served.server.url());
        const ToolAdapters base = fakes.adapters();
        ToolAdapters adapters{base.http,      base.shell,    base.dialogs, base.clock,  base.random,
                              base.signature, base.settings, *background,  base.folder};
        adapters.makeBrowser = [this] {
            auto b = std::make_unique<FakeBrowser>();
            browser = b.get();
            return b;
        };
        frame = fakes.frame(Frm_down::toolIdentity());
        window = std::make_unique<Frm_down>(*frame, adapters);
        fakes.dialogs.allowUnscripted();
        window->Form_Load();
        window->timTimer->stop();
        browser->finishLoad();
        fakes.dialogs.clear();
    }
    Frm_an& analyser()
    {
        window->menu_an->trigger();
        return *window->analyser();
    }

    Served served;
    TempProgramFolder tmp;
    CurlHttp http;
    std::unique_ptr<ThreadWork> background = std::make_unique<ThreadWork>();
    ToolFakes fakes{tmp.folder(), &http};
    FakeBrowser* browser = nullptr;
    std::unique_ptr<ToolFrame> frame;
    std::unique_ptr<Frm_down> window;
};

bool busyCursorShows() { return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor; }

TEST(AnalyserAgainstAPageServer, FetchesTheBrowsersPageAndListsItsLinks)
{
    ServedBrowser rig;
    Served& served = rig.served;
    TempProgramFolder& tmp = rig.tmp;
    ToolFakes& fakes = rig.fakes;
    Frm_down& window = *rig.window;
    FakeBrowser* browser = rig.browser;

    const QString address = served.server.url(QStringLiteral("music/index.htm"));
    window.txt_add->setEditText(address);
    window.txt_Add_CLICK();
    browser->finishLoad();
    window.menu_an->trigger();
    Frm_an& an = *window.analyser();
    an.Cmd_download->click();
    EXPECT_FALSE(an.Cmd_download->isEnabled());
    EXPECT_TRUE(busyCursorShows());
    ASSERT_TRUE(QTest::qWaitFor([&] { return an.Cmd_download->isEnabled(); }, 20000));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(an.Text_s->toPlainText(), QString(page()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(TempProgramFolder::readBytes(tmp.path(QStringLiteral("帮助/tempPAGE.TXT"))), gbk::encode(page()));

    an.Cmd_an->click();
    const ReportTable& table = window.loadedReport()->table();
    EXPECT_EQ(table.entries(), (QStringList{"http://other.test/lesson2.rm", served.server.url("music/lesson1.mp3"),
                                            "http://other.test/lesson2.rm", served.server.url("notes/unit1.txt")}));
    EXPECT_EQ(table.tip(1), QStringLiteral("课文录音讲义"));

    // A page the server does not have: the box, and the source stays.
    an.Text_link->setText(served.server.url(QStringLiteral("music/gone.htm")));
    an.Cmd_get_from_link->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return an.Cmd_get_from_link->isEnabled(); }, 20000));
    ASSERT_EQ(fakes.dialogs.calls().size(), 1);
    EXPECT_TRUE(fakes.dialogs.calls().first().text.contains(QStringLiteral("服务器上没有这个地址（404）")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(an.Text_s->toPlainText(), QString(page()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// A server that sends its headers and then nothing: the fetch's own time limit ends it,
// says so in Chinese and closes the connection; the window works meanwhile.
TEST(AnalyserAgainstAPageServer, AStalledFetchShowsTheBusyCursorUntilItsTimeLimit)
{
    CurlLimits limits;
    limits.textTimeout = std::chrono::milliseconds(500);
    ServedBrowser rig(limits);
    Frm_an& an = rig.analyser();
    an.Text_link->setText(rig.served.server.url(QStringLiteral("_stall/music/index.htm")));
    an.Cmd_get_from_link->click();
    EXPECT_TRUE(busyCursorShows());
    QTest::keyClicks(an.Text_s, QStringLiteral("typed while waiting"));
    EXPECT_EQ(an.Text_s->toPlainText(), QStringLiteral("typed while waiting"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return an.Cmd_get_from_link->isEnabled(); }, 10000));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(rig.fakes.dialogs.calls().size(), 1);
    EXPECT_TRUE(rig.fakes.dialogs.calls().first().text.contains(
        QStringLiteral("无法取得网页（连接超时：服务器没有在限定的时间内送完数据）")))
        << rig.fakes.dialogs.calls().first().text.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.served.server.openConnections() == 0; }, 1000));
}

// The analyser closed ("文件" > "退出") during a fetch that would last a minute: the
// connection goes at once with the window and its busy cursor, and the next analyser's
// fetch is answered at once.
TEST(AnalyserAgainstAPageServer, ClosingTheAnalyserEndsItsFetchAndTheNextFetchIsAnsweredAtOnce)
{
    ServedBrowser rig;
    Frm_an& closed = rig.analyser();
    closed.Text_link->setText(rig.served.server.url(QStringLiteral("_stall/music/index.htm")));
    closed.Cmd_get_from_link->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.served.server.openConnections() == 1; }, 5000));

    QElapsedTimer closing;
    closing.start();
    closed.menu_exit->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.served.server.openConnections() == 0; }, 1000));
    EXPECT_LT(closing.elapsed(), 1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.window->analyser() == nullptr; }, 1000));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    Frm_an& next = rig.analyser();
    next.Text_link->setText(rig.served.server.url(QStringLiteral("music/index.htm")));
    next.Cmd_get_from_link->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return next.Cmd_get_from_link->isEnabled(); }, 5000));
    EXPECT_EQ(next.Text_s->toPlainText(), QString(page()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(rig.fakes.dialogs.calls().isEmpty());
}

// The program ends during a fetch that would last a minute: the window goes with its busy
// cursor, and the fetch ends at once with its connection, as the program's end does it.
TEST(AnalyserAgainstAPageServer, AFetchUnderWayEndsWithTheProgram)
{
    ServedBrowser rig;
    Frm_an& an = rig.analyser();
    an.Text_link->setText(rig.served.server.url(QStringLiteral("_stall/music/index.htm")));
    an.Cmd_get_from_link->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.served.server.openConnections() == 1; }, 5000));
    EXPECT_TRUE(busyCursorShows());

    rig.window.reset();  // the analyser with it
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QElapsedTimer ending;
    ending.start();
    rig.http.endTransfers();
    rig.background.reset();
    EXPECT_LT(ending.elapsed(), 1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.served.server.openConnections() == 0; }, 1000));
}

}  // namespace
