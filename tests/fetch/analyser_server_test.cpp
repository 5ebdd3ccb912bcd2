// The analyser against a page server on the loopback, with real fetches on a thread of
// their own: a GBK page fetched from the browser's address and analysed, and a page the
// server does not have.
#include "platform/curl/curl_http.h"
#include "tests/fetch/fetch_rig.h"
#include "tests/support/loopback/loopback_server.h"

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

TEST(AnalyserAgainstAPageServer, FetchesTheBrowsersPageAndListsItsLinks)
{
    Served served;
    TempProgramFolder tmp;
    CurlHttp http(tmp.folder());
    ThreadWork background;
    ToolFakes fakes(tmp.folder(), &http);
    fakes.settings.set(Setting::SiteHost, served.server.url());
    const ToolAdapters base = fakes.adapters();
    ToolAdapters adapters{base.http,      base.shell,    base.dialogs, base.clock, base.random,
                          base.signature, base.settings, background,   base.folder};
    FakeBrowser* browser = nullptr;
    adapters.makeBrowser = [&browser] {
        auto b = std::make_unique<FakeBrowser>();
        browser = b.get();
        return b;
    };
    auto frame = fakes.frame(Frm_down::toolIdentity());
    Frm_down window(*frame, adapters);
    fakes.dialogs.allowUnscripted();
    window.Form_Load();
    window.timTimer->stop();
    browser->finishLoad();
    fakes.dialogs.clear();

    const QString address = served.server.url(QStringLiteral("music/index.htm"));
    window.txt_add->setEditText(address);
    window.txt_Add_CLICK();
    browser->finishLoad();
    window.menu_an->trigger();
    Frm_an& an = *window.analyser();
    an.Cmd_download->click();
    EXPECT_FALSE(an.Cmd_download->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(an.Cmd_download->isEnabled(), 20000);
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
    QTRY_VERIFY_WITH_TIMEOUT(an.Cmd_get_from_link->isEnabled(), 20000);
    ASSERT_EQ(fakes.dialogs.calls().size(), 1);
    EXPECT_TRUE(fakes.dialogs.calls().first().text.contains(QStringLiteral("404")));
    EXPECT_EQ(an.Text_s->toPlainText(), QString(page()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

}  // namespace
