// The addresses of the nine searches, the song search page and the link appended to a
// link page, with texts as the song box and the browser hand them over.
#include "main/browse/link_page_file.h"
#include "main/browse/search_addresses.h"
#include "main/browse/song_search_page.h"
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text_encoding.h"
#include "shared/file_names.h"
#include "shared/list_entry.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/text_samples.h"
#include "tests/support/vb_error_of.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using Address = QString (*)(const Settings&, const QString&);

// Each of the nine address builders is checked against each of four texts, 36 checks in all. The
// expected address is the builder's pattern with the sent form of the text put at its one "%1"
// marker. Chinese text goes out as percent-escaped GBK bytes, two escapes per character. ASCII
// letters and the space go out unchanged. An empty text leaves the query key with nothing after
// it.
TEST(SearchAddresses, NineSearchesWithTheTextEncodedForTheEngines)
{
    TempProgramFolder tmp;
    Settings settings(tmp.folder());
    // Every base ends in a slash, and the builders add their own path right after it. So each
    // expected address shows where the setting stops and the builder's part begins.
    settings.set(Setting::SearchBaiduWeb, QStringLiteral("http://web.baidu/"));
    settings.set(Setting::SearchBaiduMp3, QStringLiteral("http://mp3.baidu/"));
    settings.set(Setting::SearchGoogle, QStringLiteral("http://google/"));
    settings.set(Setting::SearchSohu, QStringLiteral("http://sohu/"));
    settings.set(Setting::SearchNetEase, QStringLiteral("http://163/"));
    settings.set(Setting::SearchYahooChina, QStringLiteral("http://yahoo/"));
    settings.set(Setting::SearchSina, QStringLiteral("http://sina/"));
    settings.set(Setting::SearchSogua, QStringLiteral("http://sogua/"));
    // %1 stands for the text.
    const struct {
        Address address;
        const char* expected;
    } searches[] = {
        {&search::baiduWeb, "http://web.baidu/baidu?tn=baidu&cl=3&word=%1"},
        {&search::google, "http://google/search?hl=zh-CN&inlang=zh-CN&ie=GB2312&q=%1&btnG=Google%CB%D1%CB%F7&lr="},
        {&search::sohu, "http://sohu/cgi-bin/pagesearch.cgi?tn=sohu&si=gi&word=%1%20&ct=0&cl=2&lm=0"},
        {&search::netEase, "http://163/psearch.php?q=%1"},
        {&search::yahooChina, "http://yahoo/search/gb?p=%1"},
        {&search::sina, "http://sina/cgi-bin/webpage/webpage.cgi?word=%1"},
        {&search::sogua, "http://sogua/search/search.asp?key=%1"},
        {&search::baiduMp3Song, "http://mp3.baidu/m?tn=baidump3&ct=134217728&rn=&word=%1"},
        {&search::baiduMp3Lyric, "http://mp3.baidu/m?tn=baidump3lyric&ct=150994944&rn=10&word=%1"},
    };
    // The four cases are plain ASCII, empty, four Chinese characters and a space. The Chinese case
    // gives eight escapes, one per GBK byte. The space stays as it is.
    const struct {
        QString typed;
        QString sent;
    } texts[] = {
        {QStringLiteral("abc"), QStringLiteral("abc")},
        {QString(), QString()},
        {QStringLiteral("雨一直下"), QStringLiteral("%D3%EA%D2%BB%D6%B1%CF%C2")},
        {QStringLiteral("a b"), QStringLiteral("a b")},
    };
    for (const auto& s : searches) {
        const QString pattern = QString::fromUtf8(s.expected);
        for (const auto& t : texts) {
            // arg() would read "%CB" and "%20" as markers: put the text in by hand.
            QString expected = pattern;
            // Each pattern holds "%1" exactly once, so replace() changes only the marker. The
            // "%20" in the sohu pattern and the "%CB..." run in the google pattern stay intact.
            expected.replace(QStringLiteral("%1"), t.sent);
            EXPECT_EQ(s.address(settings, t.typed), expected) << pattern.toStdString() << " " << t.typed.toStdString();
        }
    }
}

// The result is four copies of the template, each ending in CRLF. In each copy the first
// placeholder takes a different text: the whole typed text as typed, then word 1 + word 2, word 3
// + word 2, word 1 + word 3. Words are split on runs of spaces, with leading spaces dropped. For "
// A  B C D" that gives "A B", "C B" and "A C", so D never appears. A missing word is empty, but
// the space that joins two words stays: "歌" gives "歌 ", " " and "歌 ".
TEST(SongSearchPage, FourCopiesOfTheTemplateWithTheWordPairs)
{
    const QString tpl = QStringLiteral("<p>songnamesongname</p>");
    EXPECT_EQ(fillSongSearchTemplate(tpl, QStringLiteral("  A  B C D")),
              QStringLiteral("<p>  A  B C D</p>\r\n<p>A B</p>\r\n<p>C B</p>\r\n<p>A C</p>\r\n"));
    EXPECT_EQ(fillSongSearchTemplate(tpl, QStringLiteral("歌")),
              QStringLiteral("<p>歌</p>\r\n<p>歌 </p>\r\n<p> </p>\r\n<p>歌 </p>\r\n"));
    // Only the first placeholder is replaced; the second stays in the tail of every copy.
    EXPECT_EQ(fillSongSearchTemplate(QStringLiteral("songnamesongname|songnamesongname"), QStringLiteral("x")),
              QStringLiteral("x|songnamesongname\r\nx |songnamesongname\r\n |songnamesongname\r\nx |songnamesongname\r\n"));
    // A template with no placeholder gives an empty result, not four unchanged copies.
    EXPECT_EQ(fillSongSearchTemplate(QStringLiteral("<p>no placeholder</p>"), QStringLiteral("x")), QString());
    // The text is data in the page, never markup.
    EXPECT_EQ(fillSongSearchTemplate(QStringLiteral("<input value=\"songnamesongname\">"), QStringLiteral("\"><b>&")),
              QStringLiteral("<input value=\"&quot;&gt;&lt;b&gt;&amp;\">\r\n<input value=\"&quot;&gt;&lt;b&gt;&amp; \">\r\n"
                             "<input value=\" \">\r\n<input value=\"&quot;&gt;&lt;b&gt;&amp; \">\r\n"));
}

// The page is built from the template under 配置 and written as GBK. It replaces all of the old
// page's content. "月亮 代表" has no third word, so copy three is " 代表" and copy four is "月亮 ".
TEST(SongSearchPage, WrittenInGbkOverTheOldPage)
{
    TempProgramFolder tmp;
    tmp.writeGbk(QStringLiteral("配置/baiduword.html"), QStringLiteral("<title>歌曲</title>songnamesongname"));
    tmp.writeGbk(QStringLiteral("帮助/baiduword.html"), QStringLiteral("old page"));
    writeSongSearchPage(tmp.folder(), QStringLiteral("月亮 代表"));
    EXPECT_EQ(TempProgramFolder::readBytes(songSearchPagePath(tmp.folder())),
              gbk::encode(QStringLiteral("<title>歌曲</title>月亮 代表\r\n<title>歌曲</title>月亮 代表\r\n"
                                         "<title>歌曲</title> 代表\r\n<title>歌曲</title>月亮 \r\n")));

    // No template: the old page is gone all the same.
    QFile::remove(tmp.path(QStringLiteral("配置/baiduword.html")));
    // vbErrorOf catches the error the writer raises and gives back its number. The page is still
    // removed even though no new page is written.
    EXPECT_EQ(vbErrorOf([&] { writeSongSearchPage(tmp.folder(), QStringLiteral("a")); }), 53);
    EXPECT_FALSE(QFile::exists(songSearchPagePath(tmp.folder())));
}

// Every sample must come back intact through textfile::decode. Only samples flagged gbkOnly must
// also be byte-for-byte plain GBK.
TEST(SongSearchPage, ATextGbkLacksIsKeptInThePage)
{
    TempProgramFolder tmp;
    tmp.writeGbk(QStringLiteral("配置/baiduword.html"), QStringLiteral("<p>songnamesongname</p>"));
    // Each sample rewrites the same page, so each check reads only that sample's output.
    for (const TextSample& sample : textSamples()) {
        writeSongSearchPage(tmp.folder(), sample.text);
        const QByteArray bytes = TempProgramFolder::readBytes(songSearchPagePath(tmp.folder()));
        const QString page = fillSongSearchTemplate(QStringLiteral("<p>songnamesongname</p>"), sample.text);
        EXPECT_EQ(textfile::decode(bytes), page) << sample.what;
        if (sample.gbkOnly) {
            EXPECT_EQ(bytes, gbk::encode(page));
        }
    }
}

// The template comes from the source tree, located through the TOVIK_SOURCE_DIR environment
// variable. It must hold the placeholder once, because each copy fills only the first one and a
// second would stay in the page. It must also declare gbk, the encoding the page is written in.
TEST(SongSearchPage, TheShippedTemplateHoldsOnePlaceholder)
{
    QFile f(qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content/配置/baiduword.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tpl = gbk::decode(f.readAll());
    EXPECT_EQ(tpl.count(QStringLiteral("songnamesongname")), 1);
    EXPECT_TRUE(tpl.contains(QStringLiteral("charset=gbk")));
}

// The href escapes the quote as &quot;. The link text escapes the angle brackets.
TEST(LinkPageFile, TheFragmentEscapesAndQuotes)
{
    EXPECT_EQ(pageLinkFragment(QStringLiteral("a\"b"), QStringLiteral("<x>")),
              QStringLiteral("\r\n</p><a href=\"a&quot;b\">&lt;x&gt;</a>"));
}

// withPageLink appends the fragment's bytes after the page's own bytes without touching them. The
// fragment's encoding follows the page: GBK for a GBK page, UTF-8 for a page with a BOM, a UTF-8
// meta tag, or undeclared UTF-8 content. Linking twice appends two fragments in order, and "&" in
// an address becomes "&amp;".
TEST(LinkPageFile, AppendsInThePagesOwnEncodingKeepingItsBytes)
{
    // Bytes that a decode and re-encode would change: an invalid GBK pair, lone CR.
    const QByteArray gbkPage = gbk::encode(QStringLiteral("<meta charset=gbk>英语网站<p>")) + "\x81\x20\r";
    const QByteArray once = withPageLink(gbkPage, QStringLiteral("http://a/?q=1&r=2"), QStringLiteral("第一个"));
    const QByteArray twice = withPageLink(once, QStringLiteral("http://b/"), QStringLiteral("第二个"));
    EXPECT_EQ(twice, gbkPage + gbk::encode(QStringLiteral("\r\n</p><a href=\"http://a/?q=1&amp;r=2\">第一个</a>"
                                                          "\r\n</p><a href=\"http://b/\">第二个</a>")));

    const QByteArray fragment = QStringLiteral("\r\n</p><a href=\"http://c/\">网站</a>").toUtf8();
    const QByteArray bom = "\xEF\xBB\xBF<p>";
    EXPECT_EQ(withPageLink(bom, QStringLiteral("http://c/"), QStringLiteral("网站")), bom + fragment);
    const QByteArray meta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"><p>";
    EXPECT_EQ(withPageLink(meta, QStringLiteral("http://c/"), QStringLiteral("网站")), meta + fragment);
    // A page an editor saved in UTF-8 without saying so.
    const QByteArray undeclared = QStringLiteral("<p>英语网站").toUtf8();
    EXPECT_EQ(withPageLink(undeclared, QStringLiteral("http://c/"), QStringLiteral("网站")), undeclared + fragment);
}

// A name GBK cannot encode must still decode back intact after it is appended to a GBK page.
TEST(LinkPageFile, ANameGbkLacksIsKeptInAGbkPage)
{
    const QByteArray gbkPage = gbk::encode(QStringLiteral("<meta charset=gbk>英语网站<p>"));
    for (const TextSample& sample : textSamples()) {
        const QByteArray page = withPageLink(gbkPage, QStringLiteral("http://a/"), sample.text);
        EXPECT_EQ(textfile::decode(page), QStringLiteral("<meta charset=gbk>英语网站<p>") +
                                              pageLinkFragment(QStringLiteral("http://a/"), sample.text))
            << sample.what;
    }
}

// The kind lookup ignores case. txt, htm, html, bmp and jpg map to 0 to 4. Anything else,
// including jpeg and an empty extension, gives -1.
TEST(PageHelpers, PageKindsAndTheAddressOfAnEntry)
{
    const struct {
        const char* extension;
        int kind;
    } kinds[] = {{"txt", 0}, {"HTM", 1}, {"Html", 2}, {"bmp", 3}, {"jpg", 4}, {"jpeg", -1}, {"", -1}, {"mp3", -1}};
    for (const auto& k : kinds)
        EXPECT_EQ(net_getTXTtype(QString::fromUtf8(k.extension)), k.kind) << k.extension;
    // cult_chinese2 cuts the entry at its first "[". Nested brackets go with it, an entry without
    // brackets is unchanged, and an entry that starts with "[" leaves nothing.
    EXPECT_EQ(cult_chinese2(QStringLiteral("http://h/a.mp3[歌[1]]")), QStringLiteral("http://h/a.mp3"));
    EXPECT_EQ(cult_chinese2(QStringLiteral("http://h/a.mp3")), QStringLiteral("http://h/a.mp3"));
    EXPECT_EQ(cult_chinese2(QStringLiteral("[歌]")), QString());
}

}  // namespace
