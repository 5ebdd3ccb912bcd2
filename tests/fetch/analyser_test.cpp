// The link analyser's window: the refusals before a fetch, the fetch of a page's source
// away from the window, pasting a source, and the analysis into the report.
#include "fetch/page_fetch.h"
#include "tests/fetch/fetch_rig.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString kPageAddress = QStringLiteral("http://www.example.test/music/index.htm");

// A page as a Chinese site serves it, in GBK.
QString fixturePage()
{
    // Six links of different kinds: three http files, a dynamic ".asp" page, an ftp file and two
    // relative hrefs; the expected rows leave the ".asp" address out of every scan.
    return QStringLiteral(
        "<html><head><title>英语学习资源</title></head><body>\r\n"
        "<p>第一课 听力 <a href=\"http://www.example.test/audio/lesson1.mp3\">第一课录音</a></p>\r\n"
        "<p>课文 <a href=\"http://www.example.test/show.asp?id=3\">动态页面</a></p>\r\n"
        "<p>阅读 <a href=\"http://www.example.test/read/unit2.htm\">第二单元</a></p>\r\n"
        "<p>歌曲 <a href=\"http://www.example.test/song/yesterday.mpga\">昨天</a></p>\r\n"
        "<p>下载 <a href=\"ftp://ftp.example.test/pub/lesson3.rm\">第三课</a></p>\r\n"
        "<p>本站 <a href=\"a.mp3\">音乐</a> <a href=\"/top/b.txt\">说明</a></p>\r\n"
        "</body></html>\r\n");
}

// The fake fetcher is told to answer the page address with GBK bytes before the browser visits it,
// so the analyser opened afterwards finds a loaded page; forget() drops what the setup left
// behind, so each test sees only its own steps.
struct Analysing : FetchRig {
    Analysing()
    {
        load();
        http().answer(kPageAddress, gbk::encode(fixturePage()));
        visit(kPageAddress);
        an = &analyser();
        forget();
    }
    // Read as Latin-1 so that a plain ASCII cache file compares directly with a QString.
    QString cacheBytes() const { return QString::fromLatin1(TempProgramFolder::readBytes(an->cacheFile())); }
    Frm_an* an = nullptr;
};

TEST(Analyser, FetchesTheBrowsersPageAwayFromTheWindowAndListsItsLinks)
{
    Analysing t;
    // The click copies the browser's address into Text_link and only queues the fetch: until
    // finishFetches runs it, both buttons are off and the source box stays empty.
    t.an->Cmd_download->click();
    EXPECT_EQ(t.an->Text_link->text(), kPageAddress);
    EXPECT_FALSE(t.an->Cmd_download->isEnabled());
    EXPECT_FALSE(t.an->Cmd_get_from_link->isEnabled());
    EXPECT_TRUE(t.an->Text_s->toPlainText().isEmpty());
    // Running the queued work brings both buttons back; the box shows the page with CRLF turned to
    // LF, while the cache file keeps the raw GBK bytes.
    t.finishFetches();
    EXPECT_TRUE(t.an->Cmd_download->isEnabled());
    EXPECT_TRUE(t.an->Cmd_get_from_link->isEnabled());
    EXPECT_EQ(t.an->Text_s->toPlainText(), QString(fixturePage()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(TempProgramFolder::readBytes(t.an->cacheFile()), gbk::encode(fixturePage()));
    // The analysis waits for its button.
    EXPECT_EQ(t.window->loadedReport(), nullptr);

    // Only this click makes and shows the report; its title says the file has not been saved.
    t.an->Cmd_an->click();
    Frm_an_report* report = t.window->loadedReport();
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(report->isHidden());
    EXPECT_EQ(report->windowTitle(), QStringLiteral("学习资源分析报告    文件未保存  "));
    // http links, then ftp links, then href values behind the page's folder.
    EXPECT_EQ(t.rows(), (QStringList{
                            "http://www.example.test/audio/lesson1.mp3",
                            "http://www.example.test/read/unit2.htm",
                            "http://www.example.test/song/yesterday.mpga",
                            "ftp://ftp.example.test/pub/lesson3.rm",
                            "http://www.example.test/audio/lesson1.mp3",
                            "http://www.example.test/read/unit2.htm",
                            "http://www.example.test/song/yesterday.mpga",
                            "ftp://ftp.example.test/pub/lesson3.rm",
                            "http://www.example.test/music/a.mp3",
                            "http://www.example.test/top/b.txt",
                        }));
    // Column 1 numbers the ten rows 1 to 10, row 11 is blank, and report_ROWS agrees with the
    // count.
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(t.cell(r, 1), QString::number(r));
    EXPECT_TRUE(t.cell(11, 1).isEmpty());
    EXPECT_EQ(t.an->report_ROWS(), 10);
    // Everything up to and including the last "/" of the page address is kept as the base.
    EXPECT_EQ(t.an->base_ADDRESS(), QStringLiteral("http://www.example.test/music/"));
    // Tips are checked for two rows only, against the exact page text the analysis gives them.
    EXPECT_EQ(report->table().tip(1), QStringLiteral("第一课录音课文  动态页面阅读"));
    EXPECT_EQ(report->table().tip(4), QStringLiteral("第三课本站  音乐"));
    EXPECT_TRUE(t.dialogs().calls().isEmpty());
    EXPECT_TRUE(t.an->Cmd_an->isEnabled());
}

TEST(Analyser, RefusesAddressesBeforeFetchingAnything)
{
    // The cache file and the source box are seeded, and the request log cleared, so the checks at
    // the end prove that no refused address fetched or overwrote anything.
    Analysing t;
    t.tmp.writeBytes(QStringLiteral("帮助/tempPAGE.TXT"), "old page");
    t.an->Text_s->setPlainText("old source");
    t.http().clearRequests();
    // No scheme and empty text share one message; "file:" in any letter case gives the other; each
    // case goes through both buttons, the download button reading the browser's address box and
    // the other reading Text_link.
    const struct {
        const char* address;
        const char* message;
    } cases[] = {{"abcd", "没有有效地址！"},
                 {"", "没有有效地址！"},
                 {"file:///home/page.htm", "没有打开网络地址！"},
                 {"FiLe:///home/page.htm", "没有打开网络地址！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        t.dialogs().clear();
        t.window->txt_add->setEditText(QString::fromLatin1(c.address));
        t.an->Cmd_download->click();
        EXPECT_EQ(t.dialogs().messages(), QStringList{QString::fromUtf8(c.message)});
        t.dialogs().clear();
        t.an->Text_link->setText(QString::fromLatin1(c.address));
        t.an->Cmd_get_from_link->click();
        EXPECT_EQ(t.dialogs().messages(), QStringList{QString::fromUtf8(c.message)});
    }
    // The page view hidden: the browser's address is not taken.
    t.dialogs().clear();
    t.window->txt_add->setEditText(kPageAddress);
    t.an->Text_link->clear();
    // With the page view hidden, the download button gives a critical box and does not copy the
    // browser's address into Text_link.
    t.browser->setVisible(false);
    t.an->Cmd_download->click();
    ASSERT_EQ(t.dialogs().calls().size(), 1);
    EXPECT_EQ(t.dialogs().calls().first().text, QStringLiteral("没有显示网页！"));
    EXPECT_EQ(t.dialogs().calls().first().icon, MsgIcon::Critical);
    EXPECT_TRUE(t.an->Text_link->text().isEmpty());

    // Nothing was requested, nothing waits on the background queue, and the seeded cache and
    // source are unchanged.
    EXPECT_TRUE(t.http().requests().isEmpty());
    EXPECT_EQ(t.fakes.background.pending(), 0);
    EXPECT_EQ(t.cacheBytes(), QStringLiteral("old page"));
    EXPECT_EQ(t.an->Text_s->toPlainText(), QStringLiteral("old source"));
}

// These addresses pass the analyser's own checks but are refused by the fetch itself, whose box
// starts with the kSchemeNotFetched number; the button stays on because nothing was started. An
// ftp address is fetched, with the request flagged to allow ftp.
TEST(Analyser, OnlyHttpHttpsAndFtpAddressesAreFetched)
{
    Analysing t;
    t.http().clearRequests();
    for (const char* address : {"www.example.test/a.htm", "about:blank", "mailto:me@example.test"}) {
        SCOPED_TRACE(address);
        t.dialogs().clear();
        t.an->Text_link->setText(QString::fromLatin1(address));
        t.an->Cmd_get_from_link->click();
        ASSERT_EQ(t.dialogs().calls().size(), 1);
        EXPECT_TRUE(t.dialogs().calls().first().text.startsWith(
            QStringLiteral("错误号：%1\r\n").arg(pagefetch::kSchemeNotFetched)));
        EXPECT_TRUE(t.an->Cmd_get_from_link->isEnabled());
    }
    EXPECT_TRUE(t.http().requests().isEmpty());

    t.http().answer("ftp://ftp.example.test/list.htm", gbk::encode(QStringLiteral("\"ftp://ftp.example.test/a.mp3\"")));
    t.an->Text_link->setText("ftp://ftp.example.test/list.htm");
    t.an->Cmd_get_from_link->click();
    t.finishFetches();
    ASSERT_EQ(t.http().requests().size(), 1);
    EXPECT_TRUE(t.http().requests().first().allowFtp);
    EXPECT_EQ(t.an->Text_s->toPlainText(), QStringLiteral("\"ftp://ftp.example.test/a.mp3\""));
}

// The fake answers 404; the box starts with kAddressNotFetched and quotes both the reason and the
// address, and the old source is kept.
TEST(Analyser, AFailedFetchIsReportedAndKeepsTheSource)
{
    Analysing t;
    t.an->Text_s->setPlainText("old source");
    t.http().fail("http://www.example.test/gone.htm", 404, QStringLiteral("服务器上没有这个地址（404）"));
    t.an->Text_link->setText("http://www.example.test/gone.htm");
    t.an->Cmd_get_from_link->click();
    t.finishFetches();
    ASSERT_EQ(t.dialogs().calls().size(), 1);
    EXPECT_TRUE(t.dialogs().calls().first().text.startsWith(QStringLiteral("错误号：%1\r\n").arg(pagefetch::kAddressNotFetched)));
    EXPECT_TRUE(t.dialogs().calls().first().text.contains(
        QStringLiteral("无法取得网页（服务器上没有这个地址（404））：http://www.example.test/gone.htm")));
    EXPECT_EQ(t.an->Text_s->toPlainText(), QStringLiteral("old source"));
    EXPECT_TRUE(t.an->Cmd_get_from_link->isEnabled());
    EXPECT_TRUE(t.an->Cmd_download->isEnabled());
}

// The fetch is still queued when the analyser exits; delivering the deferred deletes removes the
// window before the fetch finishes, and the late page then raises no dialog.
TEST(Analyser, AClosedAnalyserTakesNoFetchedPage)
{
    Analysing t;
    t.an->Cmd_download->click();
    t.an->menu_exit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(t.window->analyser(), nullptr);
    t.finishFetches();
    EXPECT_TRUE(t.dialogs().calls().isEmpty());
}

// Paste puts the clipboard into the source box and empties Text_link, so the analysis has no
// address of its own.
TEST(Analyser, PastedSourceAndTheBaseAskedFor)
{
    Analysing t;
    QGuiApplication::clipboard()->setText(QStringLiteral("<a href=\"music/a.mp3\">音乐</a> \"http://x.test/b.mp3\""));
    t.an->Text_link->setText("http://old.test/");
    t.an->Cmd_paste->click();
    EXPECT_TRUE(t.an->Text_link->text().isEmpty());

    // No address to analyse: asked for, the browser's address proposed.
    t.dialogs().answerInput(QStringLiteral("http://www.example.test/sub/page.htm"));
    // The answer serves as the base: "music/a.mp3" against ".../sub/page.htm" gives
    // ".../sub/music/a.mp3"; the quoted http link comes first.
    t.an->Cmd_an->click();
    ASSERT_EQ(t.dialogs().calls().size(), 1);
    const FakeDialogs::Call& asked = t.dialogs().calls().first();
    EXPECT_EQ(asked.kind, FakeDialogs::Kind::Input);
    EXPECT_EQ(asked.text, QStringLiteral("输入要分析的网页地址"));
    EXPECT_EQ(asked.title, QStringLiteral("只有输入分析地址才能加强分析效果"));
    EXPECT_EQ(t.rows(), (QStringList{"http://x.test/b.mp3", "http://www.example.test/sub/music/a.mp3"}));

    // Cancelled: the href values are left out, and the rows after the http links emptied.
    t.forget();
    // An empty answer counts as cancelled: the href scan is skipped and the report keeps only the
    // one http row.
    t.dialogs().answerInput(QString());
    t.an->Cmd_an->click();
    EXPECT_EQ(t.rows(), QStringList{"http://x.test/b.mp3"});
    EXPECT_EQ(t.an->report_ROWS(), 1);
}

TEST(Analyser, NothingToListLeavesTheReportAlone)
{
    Analysing t;
    // Empty source stops the analysis with a message box and no report.
    t.an->Text_s->setPlainText(QString());
    t.an->Cmd_an->click();
    EXPECT_EQ(t.dialogs().messages(), QStringList{"空啊空啊,一切都是空!"});

    t.forget();
    t.an->Text_link->setText(kPageAddress);
    // An address with no quotes and a dynamic ".asp" address give no rows, so no report window is
    // loaded and no message is shown.
    t.an->Text_s->setPlainText("<p>http://x.test/a.mp3 has no quote; \"http://x.test/page.asp?id=1\"</p>");
    t.an->Cmd_an->click();
    EXPECT_EQ(t.window->loadedReport(), nullptr);
    EXPECT_TRUE(t.dialogs().calls().isEmpty());
    EXPECT_EQ(t.an->report_ROWS(), 0);
}

TEST(Analyser, AnAnalysisReplacesTheRowsFromRowOne)
{
    Analysing t;
    // Fifteen rows inserted by hand; an analysis giving two rows writes from row 1 and blanks the
    // rest, as far as row 15.
    Frm_an_report& report = t.report();
    for (int i = 1; i <= 15; ++i) {
        t.dialogs().answerInput(QStringLiteral("http://hand.test/%1.mp3").arg(i));
        report.menu_insert_Click();
    }
    t.an->Text_link->setText(kPageAddress);
    t.an->Text_s->setPlainText("\"http://x.test/a.mp3\" \"ftp://x.test/b.mp3\"");
    t.an->Cmd_an->click();
    EXPECT_EQ(t.rows(), (QStringList{"http://x.test/a.mp3", "ftp://x.test/b.mp3"}));
    EXPECT_TRUE(t.cell(15, 1).isEmpty());
}

// 1005 links: each scan warns once and stops, the table keeps 1000 rows, and row 1000 is link
// 1000, so the page's order is kept up to the limit.
TEST(Analyser, AThousandLinksAtMost)
{
    Analysing t;
    QString source;
    for (int i = 1; i <= 1005; ++i)
        source += QStringLiteral("<a href=\"http://x.test/%1.mp3\">第%1课</a>\n").arg(i);
    t.an->Text_link->setText("http://x.test/");
    t.an->Text_s->setPlainText(source);
    t.an->Cmd_an->click();
    // The http scan and the href scan each say so; the report holds 1000 rows.
    EXPECT_EQ(t.dialogs().messages(), (QStringList{"超过1000的记录将不被提取！", "超过1000的记录将不被提取！"}));
    const ReportTable& table = t.window->loadedReport()->table();
    EXPECT_EQ(table.entries().size(), 1000);
    EXPECT_EQ(table.row(1000).address, QStringLiteral("http://x.test/1000.mp3"));
    EXPECT_EQ(t.an->report_ROWS(), 1000);
}

TEST(Analyser, HelpAndTheReportButton)
{
    Analysing t;
    // Help opens the analyser's help file in the program's "帮助" folder through the shell; Cmd_in
    // only shows the report.
    t.an->menu_help->trigger();
    EXPECT_EQ(t.fakes.shell.opened, QStringList{t.tmp.path(QStringLiteral("帮助/学习资源分析器帮助.txt"))});
    t.an->Cmd_in->click();
    ASSERT_NE(t.window->loadedReport(), nullptr);
    EXPECT_FALSE(t.window->loadedReport()->isHidden());
}

}  // namespace
