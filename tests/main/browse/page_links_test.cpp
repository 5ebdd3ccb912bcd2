// The page-link fetch against a loopback server: the address checks, a page's links in the
// list panel, the page file, failed fetches that bring the old entries back, the window
// free while a slow page comes in, and a fetch cancelled by its owner.
#include "tests/main/browse/search_window.h"

#include "main/browse/page_fetch.h"
#include "platform/curl/curl_http.h"
#include "platform/widgets/history_combo_box.h"
#include "tests/support/loopback/loopback_server.h"
#include "tests/support/relay_count.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

constexpr int kWait = 20000;  // ms

struct PageFetches {
    QTemporaryDir files;  // what the server serves
    LoopbackServer server{files.path()};
    CurlHttp curl{ProgramFolder(files.path())};
    SearchWindow t{&curl};
    const QStringList old = {"http://old/1.mp3[旧]", "http://old/2.mp3[旧]"};

    PageFetches()
    {
        EXPECT_TRUE(server.listen());
        t.fill(old);
        t.layout.net_setREAL(0);
    }

    QString serve(const QString& path, const QByteArray& bytes)
    {
        QFile f(files.path() + u'/' + path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return server.url(path);
    }
    QToolButton* button(bool hrefs) { return hrefs ? t.ui().cmd_music : t.ui().CMD_GETSONG; }
    bool idle() { return t.ui().CMD_GETSONG->isEnabled() && t.ui().cmd_music->isEnabled(); }
    // Clicks the button with the address in the address box and waits for the fetch's end.
    void fetch(const QString& address, bool hrefs = false)
    {
        t.ui().cboAddress->setEditText(address);
        button(hrefs)->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return idle(); }, kWait));
    }
    QByteArray pageFile() { return TempProgramFolder::readBytes(t.search().links.pageFile()); }
};

TEST(PageLinkFetch, AddressesThatAreNotFetched)
{
    PageFetches p;
    const struct {
        const char* address;
        const char* message;
    } cases[] = {
        {"abcd", "没有有效地址！"},
        {"FILE:///tmp/page.html", "没有打开网络地址！"},
        {"file:", "没有打开网络地址！"},
    };
    for (const auto& c : cases) {
        for (const bool hrefs : {false, true}) {
            p.t.dialogs.clear();
            p.fetch(QString::fromUtf8(c.address), hrefs);
            EXPECT_EQ(p.t.dialogs.messages(), QStringList{QString::fromUtf8(c.message)}) << c.address;
        }
    }
    EXPECT_TRUE(p.server.requests().isEmpty());
    EXPECT_EQ(p.t.entries(), p.old);
}

TEST(PageLinkFetch, ThePagesLinksBecomeTheList)
{
    PageFetches p;
    const QByteArray gbkPage = gbk::encode(QStringLiteral(
        R"(<html><a href="http://h/a.mp3">月亮代表我的心</a> <a href="http://h/b.htm">第二页</a>)"
        R"( <embed src="rtsp://h/c.rm">现场</html>)"));
    const QString address = p.serve(QStringLiteral("songs.html"), gbkPage);

    p.fetch(address);
    EXPECT_EQ(p.t.entries(), (QStringList{"http://h/a.mp3[亮代表我的心]", "http://h/b.htm[二页]", "rtsp://h/c.rm[场]"}));
    EXPECT_EQ(p.pageFile(), gbkPage);
    EXPECT_FALSE(p.t.list()->isHidden());
    EXPECT_TRUE(p.t.dialogs.messages().isEmpty());

    p.fetch(address, true);
    // The last link's name runs on to 48 characters after it.
    EXPECT_EQ(p.t.entries(), (QStringList{"http://h/a.mp3[亮代表我的心]", "http://h/b.htm[二页 现场]"}));
    EXPECT_EQ(p.server.requests(), (QStringList{"/songs.html", "/songs.html"}));
}

TEST(PageLinkFetch, APageDeclaredUtf8InItsHeaderOnly)
{
    PageFetches p;
    const QString address =
        p.serve(QStringLiteral("utf8.html"), QStringLiteral(R"(<a href="http://h/a.mp3">英语歌曲</a>)").toUtf8());
    p.server.setContentType(QStringLiteral("utf8.html"), QStringLiteral("text/html; charset=UTF-8"));
    p.fetch(address, true);
    EXPECT_EQ(p.t.entries(), QStringList{"http://h/a.mp3[语歌曲]"});
}

TEST(PageLinkFetch, AFailedFetchLeavesTheOldEntriesAndAnEmptyPageFile)
{
    PageFetches p;
    for (const char* path : {"_bytes/1", "_status/404", "_drop"}) {
        p.t.dialogs.clear();
        // A page of an earlier fetch.
        p.t.tmp.writeBytes(QStringLiteral("帮助/tempPAGE.TXT"), "<a href=\"http://h/old.mp3\">");
        p.fetch(p.server.url(QString::fromUtf8(path)));
        EXPECT_EQ(p.t.dialogs.messages(),
                  (QStringList{"下载失败", "没有本程序支持的文件类型记录，或发生错误！"}))
            << path;
        EXPECT_EQ(p.pageFile(), QByteArray()) << path;
        EXPECT_EQ(p.t.entries(), p.old) << path;
    }
    // The first fetch of all, with no page file yet, ends the same way.
    QFile::remove(p.t.search().links.pageFile());
    p.t.dialogs.clear();
    p.fetch(p.server.url(QStringLiteral("_status/404")));
    EXPECT_EQ(p.t.dialogs.messages(), (QStringList{"下载失败", "没有本程序支持的文件类型记录，或发生错误！"}));
    EXPECT_EQ(p.t.entries(), p.old);
}

TEST(PageLinkFetch, TheWindowIsFreeAndTheButtonsWaitWhileAPageComesIn)
{
    PageFetches p;
    p.server.setSlowInterval(std::chrono::milliseconds(100));
    p.t.ui().cboAddress->setEditText(p.server.url(QStringLiteral("_slow/10")));
    p.t.ui().CMD_GETSONG->click();
    EXPECT_FALSE(p.t.ui().CMD_GETSONG->isEnabled());
    EXPECT_FALSE(p.t.ui().cmd_music->isEnabled());
    bool ticked = false;
    QTimer::singleShot(0, [&] { ticked = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticked; }, kWait));
    EXPECT_FALSE(p.idle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.idle(); }, kWait));
    EXPECT_EQ(p.pageFile().size(), 10);
}

// The owner's cancel raised (the exit answered) while a server holds the page open: the
// fetch ends at once with its connection, and its end is not reported.
TEST(PageLinkFetch, ACancelledFetchEndsAtOnceAndReportsNothing)
{
    PageFetches p;
    p.serve(QStringLiteral("links.htm"), "<a href=\"http://x/new.mp3\">new</a>");
    WorkCancel exit;
    PageFetch fetch(p.curl, exit);
    RelayCount relays(fetch);  // the end comes back through the fetch object
    bool reported = false;
    fetch.start(p.server.url(QStringLiteral("_stall/links.htm")), p.t.search().links.pageFile(),
                [&](bool, const QString&) { reported = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.server.openConnections() == 1; }, kWait));

    QElapsedTimer ending;
    ending.start();
    exit.raise();
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.server.openConnections() == 0; }, 1000));
    EXPECT_LT(ending.elapsed(), 1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return relays.relayed == 1; }, kWait));
    EXPECT_FALSE(reported);
}

}  // namespace
