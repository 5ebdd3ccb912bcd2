// The curl fetches against the loopback server: what arrives, and every way a fetch
// must fail instead of handing back something wrong.
#include "platform/curl/curl_http.h"
#include "tests/support/loopback/loopback_server.h"
#include "tests/support/temp_program_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The page mixes Chinese and ASCII, so reading it in the wrong code page changes the Chinese part
// while leaving the markup intact.
const QString kPage = QStringLiteral("<html><head><title>课文</title></head><body>你好 hello</body></html>");

class CurlHttpTest : public ::testing::Test {
protected:
    // With a 300 ms interval, the `_slow` routes send one byte every 300 ms; the slow-transfer
    // test's timing depends on this.
    void SetUp() override
    {
        server.setSlowInterval(300ms);
        ASSERT_TRUE(server.listen());
    }

    // Every test builds a new `CurlHttp` rooted at the program folder, which is the only place
    // local files may be read from; `limits` defaults to `CurlLimits{}`.
    CurlHttp http(CurlLimits limits = {}) { return CurlHttp(program.folder(), limits); }

    TempProgramFolder program;
    TempProgramFolder site;  // the server's files, outside the program folder
    // `server` is declared after `site`, so the site's folder already exists when the server is
    // built to serve from its root.
    LoopbackServer server{site.root()};
};

TEST_F(CurlHttpTest, FetchesExactBytesAndDecodesGbkText)
{
    // Bytes 0 through 255 cover every byte value, including zero and the high bytes, so any
    // transformation of the body would show up.
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary.append(static_cast<char>(i));
    site.writeBytes(QStringLiteral("toviktool/toviknew.exe"), binary);
    site.writeGbk(QStringLiteral("中文/page.htm"), kPage);

    CurlHttp h = http();
    const FetchResult bytes = h.getBytes(server.url(QStringLiteral("toviktool/toviknew.exe")));
    ASSERT_TRUE(bytes.ok) << bytes.error.toStdString();
    EXPECT_EQ(bytes.status, 200);
    EXPECT_EQ(bytes.body, binary);
    EXPECT_TRUE(bytes.error.isEmpty());

    // A raw Chinese path is sent percent-encoded, as a browser sends it.
    const TextResult text = h.getText(server.url(QStringLiteral("中文/page.htm")));
    ASSERT_TRUE(text.ok) << text.error.toStdString();
    EXPECT_EQ(text.text, kPage);
}

TEST_F(CurlHttpTest, FollowsTenRedirectsButNotEleven)
{
    site.writeGbk(QStringLiteral("toviktool/upver.txt"), QStringLiteral("105\r\n"));
    CurlHttp h = http();

    const TextResult ten = h.getText(server.url(QStringLiteral("_redirect/10/toviktool/upver.txt")));
    ASSERT_TRUE(ten.ok) << ten.error.toStdString();
    EXPECT_EQ(ten.text, QStringLiteral("105\r\n"));
    // Ten redirects plus the final file make 11 requests.
    EXPECT_EQ(server.requests().size(), 11);

    server.clearRequests();
    const TextResult eleven = h.getText(server.url(QStringLiteral("_redirect/11/toviktool/upver.txt")));
    EXPECT_FALSE(eleven.ok);
    // With eleven redirects the fetch gives up before the file itself is ever requested.
    EXPECT_FALSE(server.requests().contains(QStringLiteral("/toviktool/upver.txt")));
}

// Each of these must come back as a failure with a reason and no bytes, whatever part of
// an answer arrived.
TEST_F(CurlHttpTest, FailedTransfersAreFailures)
{
    site.writeBytes(QStringLiteral("present.txt"), "present");
    const QString outside = site.writeBytes(QStringLiteral("secret.txt"), "secret");
    // `status` is the last HTTP status received, or 0 when no answer came at all. The redirect
    // cases therefore expect 302, because the target they point to is refused.
    const struct {
        const char* name;
        QString url;
        int status;
    } cases[] = {
        {"missing file", server.url(QStringLiteral("absent.txt")), 404},
        {"404 with a body", server.url(QStringLiteral("_status/404")), 404},
        {"server error", server.url(QStringLiteral("_status/500")), 500},
        {"not modified", server.url(QStringLiteral("_status/304")), 304},
        {"dropped connection", server.url(QStringLiteral("_drop")), 0},
        {"short body", server.url(QStringLiteral("_short/100")), 200},
        {"redirect to a local file", server.url(QStringLiteral("_goto?")) + QUrl::fromLocalFile(outside).toString(), 302},
        {"redirect to ftp", server.url(QStringLiteral("_goto?ftp://127.0.0.1/x")), 302},
        {"ftp not asked for", QStringLiteral("ftp://127.0.0.1:%1/present.txt").arg(server.port()), 0},
        {"other scheme", QStringLiteral("gopher://127.0.0.1/"), 0},
        {"empty address", QString(), 0},
    };
    CurlHttp h = http();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FetchResult r = h.getBytes(c.url);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.body.isEmpty());
        EXPECT_FALSE(r.error.isEmpty());
    }
}

// The reasons the programs show for the failures people meet, in the learner's words.
TEST_F(CurlHttpTest, CommonFailuresAreDescribedInChinese)
{
    // The probe listens, then is destroyed at the end of the block, which leaves a port that
    // nothing is listening on.
    quint16 closedPort = 0;
    {
        LoopbackServer probe(site.root());
        ASSERT_TRUE(probe.listen());
        closedPort = probe.port();
    }
    site.writeBytes(QStringLiteral("page.html"), "<html>");
    CurlLimits limits;
    // A 500 ms text timeout keeps the stalled case short, since that server sends its headers and
    // then nothing more.
    limits.textTimeout = 500ms;
    CurlHttp h = http(limits);
    const struct {
        const char* name;
        QString url;
        QString error;
    } cases[] = {
        {"nothing listens", QStringLiteral("http://127.0.0.1:%1/page.html").arg(closedPort),
         QStringLiteral("无法连接到服务器（服务器没有开放或拒绝了连接）")},
        {"no such host", QStringLiteral("http://nohost.invalid/page.html"), QStringLiteral("找不到服务器（主机名无法解析）")},
        {"not found", server.url(QStringLiteral("absent.html")), QStringLiteral("服务器上没有这个地址（404）")},
        {"server error", server.url(QStringLiteral("_status/500")), QStringLiteral("服务器出错（500）")},
        {"silent after its headers", server.url(QStringLiteral("_stall/page.html")),
         QStringLiteral("连接超时：服务器没有在限定的时间内送完数据")},
        {"dropped", server.url(QStringLiteral("_drop")), QStringLiteral("服务器没有回答就断开了连接")},
        {"local file missing", QUrl::fromLocalFile(program.path(QStringLiteral("absent.txt"))).toString(),
         QStringLiteral("找不到文件")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FetchResult r = h.get(c.url, FetchKind::Text);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error);
    }
}

// A transfer that the server holds open ends as soon as its caller gives it up or the
// program ends, and its connection goes with it.
TEST_F(CurlHttpTest, CancelledTransfersEndAtOnceAndCloseTheirConnection)
{
    site.writeBytes(QStringLiteral("page.html"), "<html>");
    const QString stalled = server.url(QStringLiteral("_stall/page.html"));
    // The two ways to end a transfer: a give-up predicate passed to `get`, or `endTransfers()`
    // called from another thread.
    for (const char* how : {"given up", "program ends"}) {
        SCOPED_TRACE(how);
        CurlHttp h = http();
        std::atomic<bool> giveUp{false};
        FetchResult r;
        QElapsedTimer ending;
        // `get` blocks its caller, so the fetch runs on its own thread while this thread does the
        // cancelling.
        std::thread fetching([&] {
            r = how == std::string("given up") ? h.get(stalled, FetchKind::Text, false, [&] { return giveUp.load(); })
                                                : h.get(stalled, FetchKind::Text);
        });
        // Waiting until the server holds exactly one connection makes sure the cancel hits a
        // transfer that is in progress. `held` is only checked after `join()`, so the thread is
        // always joined.
        const bool held = QTest::qWaitFor([this] { return server.openConnections() == 1; }, 5000);
        ending.start();
        if (how == std::string("given up"))
            giveUp = true;
        else
            h.endTransfers();
        fetching.join();
        EXPECT_TRUE(held);
        // Cancelling must end the fetch within 300 ms of the request to cancel.
        EXPECT_LT(ending.elapsed(), 300);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.body.isEmpty());
        EXPECT_EQ(r.error, QStringLiteral("传输已取消"));
        EXPECT_TRUE(QTest::qWaitFor([this] { return server.openConnections() == 0; }, 1000));
    }
    // Once the program ends, nothing more is fetched.
    CurlHttp h = http();
    // Calling `endTransfers()` before any fetch stops every later `get`; the server receives no
    // request at all.
    h.endTransfers();
    server.clearRequests();
    EXPECT_FALSE(h.get(server.url(QStringLiteral("page.html")), FetchKind::Text).ok);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CurlHttpTest, FtpIsTriedOnlyWhereTheCallerAsks)
{
    // Nothing listens on the freed port: with ftp allowed the failure is the connection,
    // without it curl refuses before connecting.
    quint16 closedPort = 0;
    {
        LoopbackServer probe(site.root());
        ASSERT_TRUE(probe.listen());
        closedPort = probe.port();
    }
    const QString address = QStringLiteral("ftp://127.0.0.1:%1/x.mp3").arg(closedPort);
    CurlHttp h = http();
    // The third argument allows ftp; without it the fetch is refused before any connection is
    // tried.
    const FetchResult refused = h.getBytes(address, FetchKind::Program, false);
    const FetchResult tried = h.getBytes(address, FetchKind::Program, true);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(tried.ok);
    EXPECT_TRUE(refused.error.startsWith(QStringLiteral("不支持这种地址"))) << refused.error.toStdString();
    EXPECT_TRUE(tried.error.startsWith(QStringLiteral("无法连接到服务器"))) << tried.error.toStdString();
    // Nor does a redirect lead there.
    const FetchResult redirected = h.getBytes(server.url(QStringLiteral("_goto?")) + address);
    EXPECT_FALSE(redirected.ok);
    EXPECT_TRUE(redirected.error.startsWith(QStringLiteral("不支持这种地址"))) << redirected.error.toStdString();
}

TEST_F(CurlHttpTest, SlowTransfersEndWithinTheirLimits)
{
    // With a one-second stall time at 100 bytes per second, the one-byte-per-300-ms body is far
    // too slow. Both kinds must fail within 4 s, well short of the 12 s the body would need.
    CurlLimits limits;
    limits.textTimeout = 1s;
    limits.stallTime = 1s;
    limits.stallBytesPerSecond = 100;
    CurlHttp h = http(limits);

    for (const FetchKind kind : {FetchKind::Text, FetchKind::Program}) {
        SCOPED_TRACE(kind == FetchKind::Text ? "text" : "program");
        QElapsedTimer clock;
        clock.start();
        // 40 bytes at 300 ms each would take 12 s.
        const FetchResult r = h.get(server.url(QStringLiteral("_slow/40")), kind);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.body.isEmpty());
        EXPECT_LT(clock.elapsed(), 4000);
    }
}

TEST_F(CurlHttpTest, EveryFaultEndsWithinItsLimitAndReturnsNothing)
{
    // Every limit is 2 s and both caps are 1000 bytes, so each fault below must fail within 3 s
    // for both kinds and return no body.
    CurlLimits limits;
    limits.connectTimeout = 2s;
    limits.textTimeout = 2s;
    limits.stallTime = 2s;
    limits.stallBytesPerSecond = 100;
    limits.textCap = 1000;
    limits.programCap = 1000;
    CurlHttp h = http(limits);
    // This 500-byte file is the target of the redirect-loop and stall cases; `_short/500` is a
    // separate route.
    site.writeBytes(QStringLiteral("page.html"), QByteArray(500, 'a'));
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"404", QStringLiteral("_status/404")},
        {"dropped", QStringLiteral("_drop")},
        {"slow", QStringLiteral("_slow/1000")},
        {"short", QStringLiteral("_short/500")},
        {"redirect loop", QStringLiteral("_redirect/50/page.html")},
        {"oversize with a length", QStringLiteral("_bytes/5000")},
        {"oversize without a length", QStringLiteral("_stream/5000")},
        {"never ends", QStringLiteral("_stall/page.html")},
    };
    for (const auto& c : cases) {
        for (const FetchKind kind : {FetchKind::Text, FetchKind::Program}) {
            SCOPED_TRACE(std::string(c.name) + (kind == FetchKind::Text ? " text" : " program"));
            QElapsedTimer clock;
            clock.start();
            const FetchResult r = h.get(server.url(c.path), kind);
            EXPECT_FALSE(r.ok);
            EXPECT_TRUE(r.body.isEmpty());
            EXPECT_LT(clock.elapsed(), 3000);
        }
    }
}

// The default text cap is 16 << 20, that is 16,777,216 bytes. The program cap is set to 1000, so
// 1000 bytes succeed and 1001 fail.
TEST_F(CurlHttpTest, BodiesOverTheCapFail)
{
    CurlLimits limits;
    limits.programCap = 1000;
    CurlHttp h = http(limits);
    const qint64 textCap = CurlLimits().textCap;
    ASSERT_EQ(textCap, 16 << 20);

    // With a length the transfer is refused at once; without one it ends at the cap.
    for (const char* route : {"_bytes", "_stream"}) {
        SCOPED_TRACE(route);
        const QString base = server.url(QString::fromLatin1(route));
        // A body of exactly the cap succeeds, and one byte more fails, whether the length is
        // declared up front (`_bytes`) or streamed (`_stream`).
        const FetchResult atCap = h.get(base + QStringLiteral("/%1").arg(textCap), FetchKind::Text);
        ASSERT_TRUE(atCap.ok) << atCap.error.toStdString();
        EXPECT_EQ(atCap.body.size(), textCap);
        EXPECT_FALSE(h.get(base + QStringLiteral("/%1").arg(textCap + 1), FetchKind::Text).ok);
        EXPECT_TRUE(h.get(base + QStringLiteral("/1000"), FetchKind::Program).ok);
        const FetchResult over = h.get(base + QStringLiteral("/1001"), FetchKind::Program);
        EXPECT_FALSE(over.ok);
        EXPECT_TRUE(over.body.isEmpty());
    }
}

TEST_F(CurlHttpTest, LocalFilesOnlyInsideTheProgramFolder)
{
    const QString inside = program.writeGbk(QStringLiteral("帮助/site/toviktool/toviktool0.txt"), QStringLiteral("<tcaption>工具"));
    const QString outside = site.writeBytes(QStringLiteral("other.txt"), "other");
    // A symlink inside the program folder that points outside it; fetching through this link has
    // to fail just like fetching the target directly.
    ASSERT_TRUE(QFile::link(outside, program.path(QStringLiteral("帮助/site/link.txt"))));

    CurlHttp h = http();
    const TextResult ok = h.getText(QUrl::fromLocalFile(inside).toString());
    ASSERT_TRUE(ok.ok) << ok.error.toStdString();
    EXPECT_EQ(ok.text, QStringLiteral("<tcaption>工具"));

    // The ways a local fetch might escape: a direct path outside, the symlink, a ".." climb from
    // the program root into the sibling site folder, a directory, and a file URL naming another
    // host.
    const QString escapes[] = {
        QUrl::fromLocalFile(outside).toString(),
        QUrl::fromLocalFile(program.path(QStringLiteral("帮助/site/link.txt"))).toString(),
        QUrl::fromLocalFile(program.root()).toString() + QStringLiteral("/../") +
            QFileInfo(site.root()).fileName() + QStringLiteral("/other.txt"),
        QUrl::fromLocalFile(program.path(QStringLiteral("帮助/site"))).toString(),
        QStringLiteral("file://otherhost") + inside,
    };
    for (const QString& url : escapes) {
        SCOPED_TRACE(url.toStdString());
        const FetchResult r = h.getBytes(url);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.body.isEmpty());
    }
}

TEST_F(CurlHttpTest, TheCallerWaitsWithoutRunningQueuedEvents)
{
    // Window code must not run inside a fetch: an event posted before it stays queued.
    bool ran = false;
    // A zero-delay single shot queues an event. If the fetch ran the event loop, `ran` would
    // already be true when it returned.
    QTimer::singleShot(0, [&ran] { ran = true; });
    // Four bytes at 50 ms each make the fetch take about 200 ms, long enough for a running event
    // loop to deliver the event.
    server.setSlowInterval(50ms);
    const FetchResult r = http().getBytes(server.url(QStringLiteral("_slow/4")));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_FALSE(ran);
    // Processing events afterwards runs the queued call, which shows the event was waiting and not
    // lost.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

}  // namespace
