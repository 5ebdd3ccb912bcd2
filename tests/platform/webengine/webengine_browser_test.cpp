// The browser over the real engine, on local pages written as GBK bytes.
#include "platform/runtime/vb_error.h"
#include "platform/webengine/webengine_browser.h"
#include "tests/support/loopback/loopback_server.h"
#include "tests/support/temp_program_folder.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <optional>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Milliseconds each wait in these tests allows, whether for a signal or as the deadline of
// waitUntil.
constexpr int kLoadWait = 15000;

// Lets the engine work until the condition holds, for at most kLoadWait.
bool waitUntil(const std::function<bool()>& condition)
{
    // QTest::qWait runs the event loop in 10 ms steps, so the engine's replies and signals can
    // arrive while polling. The last check re-evaluates, so a condition met at the deadline still
    // counts.
    QDeadlineTimer deadline(kLoadWait);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(10);
    return condition();
}

// Fixture shared by the browser tests. Each test gets its own temporary folder and a browser built
// with an empty home address. The folder is declared first, so C++ destroys the browser before the
// folder that holds its pages.
class WebEngineBrowserTest : public ::testing::Test {
protected:
    // Writes the HTML as GBK bytes under the folder and returns its path. The name may hold
    // subfolders, such as "课文/lesson.htm".
    QString page(const QString& name, const QString& html) { return folder.writeGbk(name, html); }
    // The form the browser is expected to report for a local file, used to compare locationUrl and
    // navigateComplete arguments.
    QString urlOf(const QString& path) const { return QUrl::fromLocalFile(path).toString(); }

    // Navigates and waits for the end of the load.
    void show(const QString& address)
    {
        // The spy is attached before navigating so the end of this load is recorded. The ASSERT on
        // the wait returns only from this helper, not from the calling test.
        QSignalSpy done(&browser, &IBrowser::downloadComplete);
        browser.navigate(address);
        ASSERT_TRUE(done.wait(kLoadWait)) << address.toStdString();
    }

    // Asks for the body text and waits for the answer.
    std::optional<QString> bodyText()
    {
        // Empty until the callback runs; the helper returns it empty if no answer comes within
        // kLoadWait.
        std::optional<QString> text;
        // The receiver lives only for this call. The lifetime test expects no answer once its
        // receiver is gone, so a late reply cannot write into text after it leaves scope.
        QObject receiver;
        browser.requestBodyText(&receiver, [&text](const QString& t) { text = t; });
        // The answer must come later from the event loop, never synchronously inside
        // requestBodyText.
        EXPECT_FALSE(text.has_value()) << "answered from inside the request";
        waitUntil([&text] { return text.has_value(); });
        return text;
    }

    void runScript(const QString& script)
    {
        // The view is cast to QWebEngineView to reach its page. No result is awaited, so callers
        // wait for downloadComplete afterwards.
        static_cast<QWebEngineView*>(browser.view())->page()->runJavaScript(script);
    }

    TempProgramFolder folder;
    // An empty home address; only the home-page test builds a browser with one.
    WebEngineBrowser browser{QString()};
};

TEST_F(WebEngineBrowserTest, GbkPageWithoutCharsetGivesChineseTitleAndBodyText)
{
    // The GBK page has no charset declaration and sits in a folder with a Chinese name, so
    // decoding must come from the browser itself.
    const QString path = page(QStringLiteral("课文/lesson.htm"),
                              QStringLiteral("<html><head><title>英语课文</title></head><body>"
                                             "<p>第一段 one</p><p>第二段<br>two</p></body></html>"));
    show(path);
    EXPECT_EQ(browser.locationUrl(), urlOf(path));
    EXPECT_EQ(browser.locationName(), QStringLiteral("英语课文"));
    EXPECT_FALSE(browser.busy());
    const std::optional<QString> text = bodyText();
    ASSERT_TRUE(text);
    // Paragraphs are separated by an empty line and a <br> by one CRLF: "第一段 one" + "\r\n\r\n" +
    // "第二段" + "\r\n" + "two".
    EXPECT_EQ(*text, QStringLiteral("第一段 one\r\n\r\n第二段\r\ntwo"));
}

TEST_F(WebEngineBrowserTest, GbkPagesWithLittleChineseStayGbk)
{
    // Pages with only a short title, or a body that is almost all ASCII, must still be read as
    // GBK.
    const struct {
        QString html;
        QString title;
    } cases[] = {
        {QStringLiteral("<title>首页</title>"), QStringLiteral("首页")},
        {QStringLiteral("<title>下载</title><body>English lessons for everyone, download the newest programs here.</body>"),
         QStringLiteral("下载")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // n gives each case its own file, so every show loads a new document.
        show(page(QStringLiteral("little%1.html").arg(n++), c.html));
        EXPECT_EQ(browser.locationName(), c.title);
    }
}

TEST_F(WebEngineBrowserTest, UntitledPagesAreNamedByTheirAddress)
{
    // Serves the test folder over HTTP so untitled pages can also be checked at http addresses
    // with a query.
    LoopbackServer server(folder.root());
    ASSERT_TRUE(server.listen());
    page(QStringLiteral("plain.html"), QStringLiteral("<html><body>no title</body></html>"));
    // The title looks like a file name, so the third case shows that the name comes from the title
    // and not from the address.
    page(QStringLiteral("titled.html"), QStringLiteral("<title>plain.html</title><body>a title</body>"));
    const QString file = urlOf(folder.path(QStringLiteral("plain.html")));
    const struct {
        QString address;
        QString name;
    } cases[] = {
        {file, file},
        {server.url(QStringLiteral("plain.html?q=1")), server.url(QStringLiteral("plain.html?q=1"))},
        {server.url(QStringLiteral("titled.html")), QStringLiteral("plain.html")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        show(c.address);
        EXPECT_EQ(browser.locationName(), c.name);
    }
}

TEST_F(WebEngineBrowserTest, BodyTextIsTheLastBodyElement)
{
    // Cases: a script appends a second body and its text wins; a frameset with no body gives an
    // empty string; bare text gets an implicit body.
    const struct {
        const char* name;
        QString html;
        QString expected;
    } cases[] = {
        {"second body added by the page",
         QStringLiteral("<html><body>first<script>var b = document.createElement('body');"
                        "b.textContent = 'second'; document.documentElement.appendChild(b);</script></body></html>"),
         QStringLiteral("second")},
        {"frameset without body",
         QStringLiteral("<html><frameset cols='50%,50%'><frame src='about:blank'></frameset></html>"), QString()},
        {"text only", QStringLiteral("just words"), QStringLiteral("just words")},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(page(QStringLiteral("body%1.html").arg(n++), c.html));
        const std::optional<QString> text = bodyText();
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.expected);
    }
}

TEST_F(WebEngineBrowserTest, BodyTextRightAfterNavigatingIsNeverThePageBefore)
{
    const QString first = page(QStringLiteral("first.html"), QStringLiteral("<body>第一页</body>"));
    const QString second = page(QStringLiteral("second.html"), QStringLiteral("<body>第二页</body>"));
    const QString third = page(QStringLiteral("third.html"), QStringLiteral("<body>第三页</body>"));
    show(first);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Rounds go to second, first, second, so every navigation leaves a page whose text differs
        // from the one expected next.
        const QString next = round % 2 ? first : second;
        browser.navigate(next);
        // busy is already true when navigate returns, before any engine event.
        EXPECT_TRUE(browser.busy());
        // The new document is not there yet.
        std::optional<QString> text = bodyText();
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, QString());
        ASSERT_TRUE(waitUntil([this] { return !browser.busy(); }));
        text = bodyText();
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, round % 2 ? QStringLiteral("第一页") : QStringLiteral("第二页"));
    }
    // A load replaced by another before it started: the text is the last page's.
    browser.navigate(first);
    browser.navigate(third);
    ASSERT_TRUE(waitUntil([this] { return !browser.busy(); }));
    const std::optional<QString> text = bodyText();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QStringLiteral("第三页"));
}

TEST_F(WebEngineBrowserTest, APageThatNeverFinishesLoadingGivesWhatItHoldsOnceForTheLastRequest)
{
    // The path under _stall/ is served by the loopback server. The test relies on that load never
    // finishing, as busy stays true to the end.
    LoopbackServer server(folder.root());
    ASSERT_TRUE(server.listen());
    show(page(QStringLiteral("shown.html"), QStringLiteral("<body>The page before.</body>")));
    // The HTML is left unclosed on purpose.
    page(QStringLiteral("stalled.html"), QStringLiteral("<html><body><p>Arrived so far.</p>"));
    browser.navigate(server.url(QStringLiteral("_stall/stalled.html")));
    // Its document is not there yet: nothing, never the page before.
    EXPECT_EQ(bodyText(), QString());

    // Asked again while its document comes: what it holds by then, the load going on.
    ASSERT_TRUE(waitUntil([this] { return bodyText() == QStringLiteral("Arrived so far."); }));
    EXPECT_TRUE(browser.busy());
    std::optional<QString> first;
    std::optional<QString> second;
    QObject receiver;
    // Two requests in a row: only the later one is expected to be answered.
    browser.requestBodyText(&receiver, [&first](const QString& t) { first = t; });
    browser.requestBodyText(&receiver, [&second](const QString& t) { second = t; });
    ASSERT_TRUE(waitUntil([&second] { return second.has_value(); }));
    EXPECT_EQ(*second, QStringLiteral("Arrived so far."));
    // The answer to the first request would have come before the second's.
    EXPECT_FALSE(first.has_value());
    EXPECT_TRUE(browser.busy());
}

TEST_F(WebEngineBrowserTest, LoadEventsFireOncePerPage)
{
    const QString first = page(QStringLiteral("a.html"), QStringLiteral("<title>A</title><body>a</body>"));
    const QString second = page(QStringLiteral("b.html"), QStringLiteral("<title>B</title><body>b</body>"));
    // The spies cover both loads, so any duplicate or late signal from the first page is counted.
    QSignalSpy navigated(&browser, &IBrowser::navigateComplete);
    QSignalSpy downloaded(&browser, &IBrowser::downloadComplete);
    QSignalSpy progress(&browser, &IBrowser::progressChange);

    show(first);
    show(second);
    // A late event of the first page would show up by the end of the second load.
    ASSERT_EQ(navigated.count(), 2);
    EXPECT_EQ(navigated.at(0).at(0).toString(), urlOf(first));
    EXPECT_EQ(navigated.at(1).at(0).toString(), urlOf(second));
    EXPECT_EQ(downloaded.count(), 2);
    ASSERT_FALSE(progress.isEmpty());
    // The last progressChange carries 100 in both of its first two arguments.
    EXPECT_EQ(progress.last().at(0).toInt(), 100);
    EXPECT_EQ(progress.last().at(1).toInt(), 100);
}

TEST_F(WebEngineBrowserTest, LoadsThatShowNoNewPageStillEnd)
{
    // Each step calls show, which asserts a downloadComplete, so every kind of load checked here
    // must end with that signal.
    const QString shown = page(QStringLiteral("anchors.html"), QStringLiteral("<title>课文的锚点</title><body><p id='x'>x</p></body>"));
    show(shown);
    // An anchor of the page shown: the engine reports no load at all.
    show(urlOf(shown) + QStringLiteral("#x"));
    EXPECT_FALSE(browser.busy());
    EXPECT_EQ(browser.locationUrl(), urlOf(shown) + QStringLiteral("#x"));
    // A program file is a download, which the browser cancels; the page stays.
    show(folder.writeBytes(QStringLiteral("prog.exe"), QByteArray("\x7f" "ELF\x02\x01", 6)));
    EXPECT_FALSE(browser.busy());
    EXPECT_EQ(browser.locationName(), QStringLiteral("课文的锚点"));
    // A missing file ends in an error page, named by its address.
    const QString missing = folder.path(QStringLiteral("none.html"));
    show(missing);
    EXPECT_FALSE(browser.busy());
    EXPECT_EQ(browser.locationUrl(), urlOf(missing));
    EXPECT_NE(browser.locationName(), QStringLiteral("课文的锚点"));
    // A stop before the load started still ends it.
    QSignalSpy done(&browser, &IBrowser::downloadComplete);
    // There is no wait between navigate, stop and the checks. The single downloadComplete must
    // therefore be emitted before stop returns.
    browser.navigate(shown);
    browser.stop();
    EXPECT_FALSE(browser.busy());
    EXPECT_EQ(done.count(), 1);
}

TEST_F(WebEngineBrowserTest, RefusedAndEmptyAddressesThrowAndGoNowhere)
{
    const QString shown = page(QStringLiteral("shown.html"), QStringLiteral("<body>shown</body>"));
    show(shown);
    // Refused forms include empty, blank, javascript: with leading spaces, mixed case or a tab
    // inside, and data: in any case. Each throws VbError and leaves busy and the address
    // unchanged.
    for (const QString& address :
         {QString(), QStringLiteral("   "), QStringLiteral("javascript:alert(1)"), QStringLiteral(" JavaScript:void(0)"),
          QStringLiteral("java\tscript:alert(1)"), QStringLiteral("data:text/html,<b>x</b>"),
          QStringLiteral("DATA:text/plain,x")}) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_THROW(browser.navigate(address), vb::VbError);
        EXPECT_FALSE(browser.busy());
        EXPECT_EQ(browser.locationUrl(), urlOf(shown));
    }
}

TEST_F(WebEngineBrowserTest, BackAndForwardThrowWhenThereIsNoPage)
{
    // With no history, both directions throw. After one page only back throws, and on the newest
    // page only forward throws.
    EXPECT_THROW(browser.goBack(), vb::VbError);
    EXPECT_THROW(browser.goForward(), vb::VbError);
    const QString first = page(QStringLiteral("1.html"), QStringLiteral("<body>1</body>"));
    const QString second = page(QStringLiteral("2.html"), QStringLiteral("<body>2</body>"));
    show(first);
    EXPECT_THROW(browser.goBack(), vb::VbError);
    show(second);
    EXPECT_THROW(browser.goForward(), vb::VbError);

    QSignalSpy done(&browser, &IBrowser::downloadComplete);
    browser.goBack();
    ASSERT_TRUE(done.wait(kLoadWait));
    EXPECT_EQ(browser.locationUrl(), urlOf(first));
    EXPECT_THROW(browser.goBack(), vb::VbError);
    browser.goForward();
    ASSERT_TRUE(done.wait(kLoadWait));
    EXPECT_EQ(browser.locationUrl(), urlOf(second));
}

TEST_F(WebEngineBrowserTest, NewWindowsLoadInTheSameView)
{
    page(QStringLiteral("target.html"), QStringLiteral("<title>target</title><body>target</body>"));
    page(QStringLiteral("opened.html"), QStringLiteral("<title>opened</title><body>opened</body>"));
    show(page(QStringLiteral("links.html"),
              QStringLiteral("<body><a id='blank' target='_blank' href='target.html'>new window</a></body>")));

    QSignalSpy done(&browser, &IBrowser::downloadComplete);
    runScript(QStringLiteral("document.getElementById('blank').click()"));
    ASSERT_TRUE(done.wait(kLoadWait));
    EXPECT_EQ(browser.locationName(), QStringLiteral("target"));

    runScript(QStringLiteral("window.open('opened.html')"));
    ASSERT_TRUE(done.wait(kLoadWait));
    EXPECT_EQ(browser.locationName(), QStringLiteral("opened"));

    // A script address or a blank page in a new window loads nothing: the next window's
    // page is the only load that follows.
    QSignalSpy loads(&browser, &IBrowser::downloadComplete);
    runScript(QStringLiteral("window.open('javascript:document.title=\"script\"'); window.open('');"
                             "window.open('target.html')"));
    ASSERT_TRUE(loads.wait(kLoadWait));
    EXPECT_EQ(browser.locationName(), QStringLiteral("target"));
    EXPECT_EQ(loads.count(), 1);
}

TEST_F(WebEngineBrowserTest, LocalFolderShowsItsIndexPage)
{
    page(QStringLiteral("帮助/site/index.html"), QStringLiteral("<title>产品首页</title><body><a id='sub' href='sub/'>sub</a></body>"));
    page(QStringLiteral("帮助/site/sub/index.html"), QStringLiteral("<title>子目录</title><body>sub</body>"));
    // A folder path is expected to resolve to its index.html. The relative link "sub/" must then
    // resolve to sub/index.html.
    show(folder.path(QStringLiteral("帮助/site")));
    EXPECT_EQ(browser.locationUrl(), urlOf(folder.path(QStringLiteral("帮助/site/index.html"))));
    EXPECT_EQ(browser.locationName(), QStringLiteral("产品首页"));

    QSignalSpy done(&browser, &IBrowser::downloadComplete);
    runScript(QStringLiteral("document.getElementById('sub').click()"));
    ASSERT_TRUE(done.wait(kLoadWait));
    EXPECT_EQ(browser.locationUrl(), urlOf(folder.path(QStringLiteral("帮助/site/sub/index.html"))));
}

TEST_F(WebEngineBrowserTest, HomeIsTheHomePageSetting)
{
    const QString home = page(QStringLiteral("home.html"), QStringLiteral("<title>首页</title>"));
    // The constructor argument is the home page that goHome loads.
    WebEngineBrowser homed(urlOf(home));
    QSignalSpy done(&homed, &IBrowser::downloadComplete);
    homed.goHome();
    ASSERT_TRUE(done.wait(kLoadWait));
    EXPECT_EQ(homed.locationName(), QStringLiteral("首页"));
}

// The engine warns when a profile goes while a page of it lives; that ends in a crash at
// exit. Either the window or the adapter may go first.
TEST(WebEngineBrowserLifetime, PageGoesBeforeItsProfileWhicheverOwnerGoesFirst)
{
    // static because the handler is a captureless lambda, which converts to the function pointer
    // QtMessageHandler. clear() empties it when tests are repeated.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        warnings.append(m);
    });
    TempProgramFolder folder;
    const QString path = folder.writeGbk(QStringLiteral("p.html"), QStringLiteral("<title>页</title><body>页</body>"));
    for (const bool windowFirst : {true, false}) {
        auto window = std::make_unique<QWidget>();
        auto browser = std::make_unique<WebEngineBrowser>(QString());
        // The layout is parented to the window, and adding the view reparents it into the window.
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(browser->view());
        window->show();
        QSignalSpy done(browser.get(), &IBrowser::downloadComplete);
        browser->navigate(path);
        ASSERT_TRUE(done.wait(kLoadWait));
        std::optional<QString> text;
        // The request is bound to the window. In both destruction orders its answer must never
        // arrive.
        browser->requestBodyText(window.get(), [&text](const QString& t) { text = t; });
        if (windowFirst) {
            window.reset();
            // Once the window is gone, the browser reports no view and refuses to navigate.
            EXPECT_EQ(browser->view(), nullptr);
            EXPECT_THROW(browser->navigate(path), vb::VbError);
            browser.reset();
        } else {
            browser.reset();
            // Destroying the browser first takes its view out of the window's layout.
            EXPECT_EQ(layout->count(), 0);
            window.reset();
        }
        // Lets pending deletions and replies run before checking that nothing was delivered.
        QTest::qWait(100);
        EXPECT_FALSE(text.has_value());
    }
    // The previous handler is restored before the checks, so assertion output goes through it
    // again.
    qInstallMessageHandler(previous);
    for (const QString& w : warnings)
        EXPECT_FALSE(w.contains(QLatin1String("still not deleted"))) << w.toStdString();
}

}  // namespace
