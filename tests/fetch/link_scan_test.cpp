// The link analyser's scans: what a link is, which links are listed, the base and the
// addresses of href values, the tips, and the limit of 1000 links.
#include "fetch/link_scan.h"

#include <gtest/gtest.h>

namespace {

using linkscan::Kind;

QStringList addresses(const linkscan::Found& found)
{
    QStringList list;
    for (const linkscan::Link& link : found.links)
        list << link.address;
    return list;
}

TEST(LinkScan, ListsPlayableAndPageLinksUpToTheirClosingQuote)
{
    const QString source = QStringLiteral(
        "<a href=\"http://x.test/a/lesson1.mp3\">第一课</a>"
        "<a href=\"http://x.test/show.asp?id=3\">动态</a>"
        "<a href=\"HTTP://X.TEST/READ/UNIT2.HTM\">第二单元</a>"
        "<a href=\"http://x.test/song.mpga\">歌</a>"
        "<a href=\"http://x.test/pic.jpg\">图</a>"
        "<a href=\"http://x.test/\">首页</a>"
        "<a href=\"ftp://f.test/pub/lesson3.rm\">第三课</a>");
    EXPECT_EQ(addresses(linkscan::scan(source, Kind::Http)),
              (QStringList{"http://x.test/a/lesson1.mp3", "HTTP://X.TEST/READ/UNIT2.HTM", "http://x.test/song.mpga",
                           "http://x.test/pic.jpg"}));
    EXPECT_EQ(addresses(linkscan::scan(source, Kind::Ftp)), QStringList{"ftp://f.test/pub/lesson3.rm"});
}

TEST(LinkScan, QualifyingTypes)
{
    const struct {
        const char* link;
        bool listed;
    } cases[] = {
        {"http://x/a.mp3", true},   {"http://x/a.rm", true},     {"http://x/a.ram", true},
        {"http://x/a.mpga", true},  {"http://x/a.wav", true},    {"http://x/a.htm", true},
        {"http://x/a.html", true},  {"http://x/a.txt", true},    {"http://x/a.jpg", true},
        {"http://x/a.asp?id=3", false}, {"http://x/a.avi", false}, {"http://x/a.zip", false},
        {"http://x/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linkscan::qualifies(QString::fromLatin1(c.link)), c.listed) << c.link;
}

TEST(LinkScan, APrefixWithoutAClosingQuoteGivesNothing)
{
    const linkscan::Found found = linkscan::scan(QStringLiteral("see http://x.test/a.mp3 and http://x.test/b.mp3"), Kind::Http);
    EXPECT_TRUE(found.links.isEmpty());
    EXPECT_FALSE(found.limitReached);
}

TEST(LinkScan, LinksInsideAnotherLinksSpanAreNotFoundAgain)
{
    // The first span is refused (its type is that of "mp3&x=1"), and the link inside it is
    // not looked at; the scan goes on at its closing quote.
    const QString source =
        QStringLiteral("\"http://a.test/go?to=http://b.test/c.mp3&x=1\" \"http://d.test/e.mp3\"");
    EXPECT_EQ(addresses(linkscan::scan(source, Kind::Http)), QStringList{"http://d.test/e.mp3"});
    // An href span covers the http link inside its value.
    const linkscan::Found href = linkscan::scan(QStringLiteral("href=\"http://b.test/c.mp3\""), Kind::Href,
                                                QStringLiteral("http://base.test/"));
    EXPECT_EQ(addresses(href), QStringList{"http://b.test/c.mp3"});
}

TEST(LinkScan, HrefValuesGoBehindTheBase)
{
    const QString base = QStringLiteral("http://www.x.test/music/");
    const QString source = QStringLiteral(
        "<a href=\"a.mp3\">a</a><a HREF=\"/top/b.txt\">b</a><a href=\"//cdn.test/c.mp3\">c</a>"
        "<a href=\"mailto:me@x.test?subject=d.txt\">d</a><a href=\"javascript:go('e.htm')\">e</a>"
        "<a href=\"https://y.test/f.rm\">f</a><a href=\"index\">g</a>");
    EXPECT_EQ(addresses(linkscan::scan(source, Kind::Href, base)),
              (QStringList{"http://www.x.test/music/a.mp3", "http://www.x.test/top/b.txt", "http://cdn.test/c.mp3",
                           "https://y.test/f.rm"}));
}

TEST(LinkScan, BaseAddress)
{
    const struct {
        const char* address;
        const char* base;
    } cases[] = {
        {"http://www.x.test/music/index.htm", "http://www.x.test/music/"},
        {"http://www.x.test/", "http://www.x.test/"},
        {"http://www.x.test", "http://www.x.test"},
        {"http://ab/", "http://ab/"},   // the slash at position 10: the whole text
        {"http://ab/c", "http://ab/c"},
        {"http://abc/d", "http://abc/"},  // the slash at position 11
        {"www.x.test/a/b.htm", "www.x.test/a/"},
        {"abc", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linkscan::hrefBase(QString::fromLatin1(c.address)), QString::fromLatin1(c.base)) << c.address;
}

TEST(LinkScan, HrefAddresses)
{
    const QString base = QStringLiteral("http://h.test/music/");
    const struct {
        const char* value;
        const char* address;  // nullptr: skipped
    } cases[] = {
        {"a.mp3", "http://h.test/music/a.mp3"},
        {"../b.mp3", "http://h.test/music/../b.mp3"},
        {"/top/b.txt", "http://h.test/top/b.txt"},
        {"//cdn.test/c.mp3", "http://cdn.test/c.mp3"},
        {"HTTPS://x.test/d.mp3", "HTTPS://x.test/d.mp3"},
        {"ftp://f.test/e.rm", "ftp://f.test/e.rm"},
        {"mailto:a@b.txt", nullptr},
        {"javascript:x.htm", nullptr},
        {"file:///etc/x.txt", nullptr},
    };
    for (const auto& c : cases) {
        const auto address = linkscan::hrefAddress(base, QString::fromLatin1(c.value));
        if (c.address)
            EXPECT_EQ(address.value_or(QStringLiteral("(skipped)")), QString::fromLatin1(c.address)) << c.value;
        else
            EXPECT_FALSE(address.has_value()) << c.value;
    }
    // A base without a path: "/" goes behind its host.
    EXPECT_EQ(linkscan::hrefAddress(QStringLiteral("http://h.test"), QStringLiteral("/x.mp3")),
              QStringLiteral("http://h.test/x.mp3"));
}

TEST(LinkScan, TipsAreTheChineseTextAroundALink)
{
    const auto tips = [](const QString& source) {
        QStringList list;
        for (const linkscan::Link& link : linkscan::scan(source, Kind::Http).links)
            list << link.tip;
        return list;
    };
    // One character before the link counts, the text before it does not; the tip of the
    // last link ends 47 characters after the link's last character.
    EXPECT_EQ(tips(QStringLiteral("前面的文字http://x/a.mp3\"") + QString(44, u'x') + QStringLiteral("中文外")),
              QStringList{QStringLiteral("字中文")});
    // A tip ends three characters before the next link.
    EXPECT_EQ(tips(QStringLiteral("http://x/a.mp3\"一二三四http://x/b.mp3\"五")),
              (QStringList{QStringLiteral("一二"), QStringLiteral("四五")}));
    // Only spaces and double-byte characters, none at either end, at most 30.
    EXPECT_EQ(tips(QStringLiteral("http://x/a.mp3\">  第一 课</a> abc，。Ｘ  ")), QStringList{QStringLiteral("第一 课 ，。Ｘ")});
    const QString longText = QStringLiteral("英语学习资源").repeated(6);
    EXPECT_EQ(tips(QStringLiteral("http://x/a.mp3\"") + longText), QStringList{longText.left(30)});
    EXPECT_EQ(tips(QStringLiteral("http://x/a.mp3\"") + QString(29, u'中') + QStringLiteral(" 文")),
              QStringList{QString(29, u'中')});
}

TEST(LinkScan, StopsAtAThousandLinks)
{
    QString source;
    for (int i = 1; i <= 1005; ++i)
        source += QStringLiteral("<a href=\"http://x.test/%1.mp3\">第%1课</a>\n").arg(i);
    const linkscan::Found found = linkscan::scan(source, Kind::Http);
    EXPECT_TRUE(found.limitReached);
    ASSERT_EQ(found.links.size(), 1000);
    EXPECT_EQ(found.links.last().address, QStringLiteral("http://x.test/1000.mp3"));

    // Exactly 1000 links with nothing after the last quote: no more to say.
    QString exact;
    for (int i = 1; i <= 1000; ++i)
        exact += QStringLiteral("\"http://x.test/%1.mp3\"").arg(i);
    const linkscan::Found all = linkscan::scan(exact, Kind::Http);
    EXPECT_EQ(all.links.size(), 1000);
    EXPECT_FALSE(all.limitReached);
}

TEST(LinkScan, TipFilter)
{
    EXPECT_EQ(linkscan::netCN_showflt_1(QStringLiteral("  <b>中 文</b>， ok ")), QStringLiteral("中 文，"));
    EXPECT_EQ(linkscan::netCN_showflt_1(QStringLiteral("abc")), QString());
}

}  // namespace
