// Link extraction from page sources: the three extractors on small GBK pages, the name
// filters, and, on documentation pages that Debian ships (nobody here wrote them), the
// extractors against a second, deliberately plain reading of the same rules.
#include "main/browse/link_extraction.h"
#include "platform/runtime/gbk_codec.h"
#include "shared/file_names.h"
#include "shared/link_names.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using links::Extractor;

// A page as a server sends it (GBK bytes), read back as the extraction reads it.
QString page(const QString& source) { return gbk::decode(gbk::encode(source)); }

QStringList extracted(const QString& source, Extractor kind) { return links::extractLinks(page(source), kind).entries; }

TEST(LinkExtraction, WhatEachExtractorTakes)
{
    const QString mp3AndPage = QStringLiteral(R"(<a href="http://h/a.mp3">月亮</a> <a href="http://h/b.htm">网页</a>)");
    const QString redirect = QStringLiteral(R"(<a href="http://r.cn/go?u=http://h/x.mp3">跳转</a>)");
    const QString tenAndEleven = QStringLiteral(R"("http://a.b" "http://a.bc")");
    const QString unclosed = QStringLiteral(R"(<a href="http://h/a.mp3>歌</a>)");
    const QString rtspAndPnm = QStringLiteral(R"("rtsp://h/a.rm"第一 "pnm://h/b.ra"第二 "ftp://h/c.mp3")");
    const struct {
        QString source;
        Extractor kind;
        QStringList entries;
    } cases[] = {
        // Only playable files; the name is the Chinese text from just before the link on.
        {mp3AndPage, Extractor::Media, {"http://h/a.mp3[月亮  网页]"}},
        // Every link; the name is what follows the link, its first character dropped.
        {mp3AndPage, Extractor::Href, {"http://h/a.mp3[亮]", "http://h/b.htm[页]"}},
        {mp3AndPage, Extractor::Address, {"http://h/a.mp3[亮]", "http://h/b.htm[页]"}},
        // A second address inside a link: Media lists it from there, the others drop it.
        {redirect, Extractor::Media, {"http://h/x.mp3[跳转]"}},
        {redirect, Extractor::Href, {}},
        {redirect, Extractor::Address, {}},
        // A link of 10 characters is recorded but not listed; one of 11 is.
        {tenAndEleven, Extractor::Address, {"http://a.bc[]"}},
        // No closing quote after the link: nothing is recorded.
        {unclosed, Extractor::Media, {}},
        {unclosed, Extractor::Href, {}},
        {unclosed, Extractor::Address, {}},
        {rtspAndPnm, Extractor::Address, {"rtsp://h/a.rm[一]", "pnm://h/b.ra[二]"}},
        {rtspAndPnm, Extractor::Media, {}},
        // A second address counts from the 5th to the 5th-last character of the link.
        {QStringLiteral(R"("http://h/x?u=http")"), Extractor::Address, {"http://h/x?u=http[]"}},
        {QStringLiteral(R"("http://h/x?u=httpX")"), Extractor::Address, {}},
        // Token case does not matter.
        {QStringLiteral(R"(<A HREF="HTTP://H/SONG.MP3">歌曲名字</A>)"), Extractor::Media, {"HTTP://H/SONG.MP3[歌曲名字]"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(extracted(c.source, c.kind), c.entries) << c.source.toStdString() << " " << int(c.kind);
}

TEST(LinkExtraction, NamesAreCutToTheirLength)
{
    // Media: 20 characters at most, then cut after the last space.
    EXPECT_EQ(extracted(QStringLiteral(R"("http://h/a.mp3"一二三四五 六七八九十 一二三四五 六七八九十 一二三)"), Extractor::Media),
              QStringList{"http://h/a.mp3[一二三四五 六七八九十 一二三四五 ]"});
    // The others: 15 characters.
    EXPECT_EQ(extracted(QStringLiteral(R"("http://h/a.mp3">一二三四五六七八九十一二三四五六七八)"), Extractor::Address),
              QStringList{"http://h/a.mp3[二三四五六七八九十一二三四五六]"});
}

TEST(LinkExtraction, AtMostFiveHundredLinks)
{
    QString source;
    for (int i = 0; i < 600; ++i)
        source += QStringLiteral(R"(<a href="http://h/s%1.mp3">歌</a>)").arg(i, 3, 10, QLatin1Char('0'));
    for (const Extractor kind : {Extractor::Media, Extractor::Href, Extractor::Address}) {
        const links::Extraction x = links::extractLinks(page(source), kind);
        EXPECT_TRUE(x.capped);
        ASSERT_EQ(x.entries.size(), 500);
        EXPECT_TRUE(x.entries.last().startsWith(QStringLiteral("http://h/s499.mp3[")));
    }
    // Exactly 500 with nothing after the last: the scan ends without reaching the cap.
    QString five;
    for (int i = 0; i < 500; ++i)
        five += QStringLiteral(R"( "http://h/s%1.mp3")").arg(i, 3, 10, QLatin1Char('0'));
    EXPECT_FALSE(links::extractLinks(page(five), Extractor::Media).capped);
}

TEST(LinkExtraction, TheMediaScanAsksTheClock)
{
    const QString source = QStringLiteral(R"("http://h/a.mp3"甲 "http://h/b.mp3"乙 "http://h/c.mp3"丙)");
    int asked = 0;
    const links::Extraction inTime = links::extractLinks(page(source), Extractor::Media, [&] { return ++asked > 99; });
    EXPECT_FALSE(inTime.timedOut);
    EXPECT_EQ(inTime.entries.size(), 3);
    EXPECT_GE(asked, 3);
    asked = 0;
    const links::Extraction late = links::extractLinks(page(source), Extractor::Media, [&] { return ++asked > 2; });
    EXPECT_TRUE(late.timedOut);
    EXPECT_TRUE(late.entries.isEmpty());
    // The other extractors have no time limit.
    EXPECT_FALSE(links::extractLinks(page(source), Extractor::Address, [] { return true; }).timedOut);
}

TEST(LinkNames, TheTwoFilters)
{
    const struct {
        const char* in;
        const char* out;
    } chineseFilter[] = {
        {"abc def", ""},
        {"<b>月亮代表我的心</b>", "亮代表我的心"},
        {"x[第一课]y 歌曲", "曲[第一课]"},
        {"歌", ""},
        {"a  b 中", ""},
        {"中文 English 歌", "文 歌"},
        {"]a[b", "["},
        {"", ""},
    };
    for (const auto& c : chineseFilter)
        EXPECT_EQ(links::netCN_showflt_0(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    const struct {
        const char* in;
        const char* out;
    } cutEnglish[] = {
        {"  <b>月亮</b> 代表 ", "月亮 代表"},
        {"abc", ""},
        {"A，B！", "，！"},
        {"\t歌\r\n曲", "歌曲"},
    };
    for (const auto& c : cutEnglish)
        EXPECT_EQ(net_cut_english(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// The rules read plainly: 1-based positions, every position tried, substrings compared.
namespace plain {

QString mid(const QString& s, qsizetype start1, qsizetype length = -1)
{
    if (start1 > s.size())
        return {};
    return length < 0 ? s.mid(start1 - 1) : s.mid(start1 - 1, length);
}

qsizetype inStr(qsizetype start1, const QString& s, const QString& what)
{
    if (start1 > s.size())
        return 0;
    return s.indexOf(what, start1 - 1) + 1;
}

QString trim(QString s)
{
    while (s.startsWith(u' '))
        s.remove(0, 1);
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

QString cutEnglish(const QString& s)
{
    QString out;
    for (const QChar c : s) {
        if (c == u' ' || gbk::charClass(c) <= 0)
            out += c;
    }
    return trim(out);
}

QString chineseFilter(const QString& s)
{
    QString set;
    QString rest = s;
    const qsizetype open = inStr(1, s, QStringLiteral("["));
    const qsizetype close = open > 0 ? inStr(open + 1, s, QStringLiteral("]")) : 0;
    if (close > 0) {
        set = mid(s, open, close - open + 1);
        rest = mid(s, 1, open - 1) + mid(s, close + 1);
    }
    QString out;
    for (const QChar c : rest) {
        const int code = gbk::charClass(c);
        if (code >= 1 && code <= 127 && c != u'[' && c != u']') {
            if (!out.endsWith(u' '))
                out += u' ';
        } else {
            out += c;
        }
    }
    out = trim(out);
    const auto letter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    if (out.size() == 1 && !letter(out[0]))
        out.clear();
    else if (out.size() > 1 && !letter(out[0]))
        out = mid(out, 2);
    return trim(out) + set;
}

QStringList extract(const QString& text, Extractor kind)
{
    const bool media = kind == Extractor::Media;
    QList<std::pair<qsizetype, qsizetype>> recorded;
    qsizetype pos = 1;
    while (pos <= text.size()) {
        if (recorded.size() == 500)
            break;
        bool token = false;
        if (kind == Extractor::Media)
            token = mid(text, pos, 7).toLower() == QLatin1String("http://");
        else if (kind == Extractor::Href)
            token = mid(text, pos, 5).toLower() == QLatin1String("href=");
        else
            token = QStringList{"http", "rtsp", "pnm:"}.contains(mid(text, pos, 4).toLower());
        if (!token) {
            ++pos;
            continue;
        }
        const qsizetype start = pos + (kind == Extractor::Href ? 6 : 0);
        const qsizetype quote = inStr(pos + (kind == Extractor::Address ? 1 : 7), text, QStringLiteral("\""));
        if (quote == 0)
            break;
        const QString link = mid(text, start, quote - start);
        bool keep = link.size() >= 2;
        if (media) {
            const int type = net_getFILEtype(link);
            keep = keep && type >= 1 && type <= 99;
        }
        if (keep)
            recorded.append({start, quote});
        pos = quote + 1;
    }
    QStringList entries;
    for (qsizetype k = 0; k < recorded.size(); ++k) {
        const auto [start, quote] = recorded[k];
        QString link = mid(text, start, quote - start);
        if (link.size() < 5)
            continue;
        qsizetype hit = 0;
        for (qsizetype i = 5; i <= link.size() - 4; ++i) {
            const QString four = mid(link, i, 4).toLower();
            if (four == QLatin1String("http") || four == QLatin1String("rtsp")) {
                hit = i;
                break;
            }
        }
        if (hit > 0) {
            if (!media)
                continue;
            link = mid(link, hit);
        }
        const bool last = k + 1 == recorded.size();
        qsizetype from = media ? start - 1 : start;
        if (from < 1)
            from = 1;
        const qsizetype to = last ? quote + (media ? 47 : 48) : recorded[k + 1].first - (media ? 3 : 2);
        QString name = to >= from ? mid(text, from, to - from + 1) : QString();
        if (media) {
            name = cutEnglish(name);
            if (name.size() >= 20) {
                name = name.left(20);
                const qsizetype space = name.lastIndexOf(u' ');
                if (space >= 0)
                    name = name.left(space + 1);
            }
        } else {
            name = chineseFilter(name).left(15);
        }
        if (link.size() > 10)
            entries << link + QStringLiteral("[") + name + QStringLiteral("]");
    }
    return entries;
}

}  // namespace plain

// Twenty documentation pages of a package the suite installs, spread over its folder.
QStringList debianPages()
{
    const QDir dir(QStringLiteral("/usr/share/doc/libpocketsphinx-dev/html"));
    const QStringList all = dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    QStringList chosen;
    const qsizetype step = std::max<qsizetype>(1, all.size() / 20);
    for (qsizetype i = 0; i < all.size() && chosen.size() < 20; i += step)
        chosen << dir.filePath(all[i]);
    return chosen;
}

TEST(LinkExtraction, AgreesWithAPlainReadingOnPagesNobodyHereWrote)
{
    const QStringList pages = debianPages();
    ASSERT_EQ(pages.size(), 20);
    qsizetype listed = 0;
    for (const QString& path : pages) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        // The pages are English: some letters become Chinese characters (none of the
        // letters that links start with), so that the links have names to find.
        QString source = QString::fromUtf8(f.readAll());
        source.replace(u'a', QChar(u'啊')).replace(u'o', QChar(u'哦')).replace(u'i', QChar(u'一')).replace(u'u', QChar(u'乌'));
        // The same page with its links to pages made into links to sound, for the Media
        // extractor, which passes pages over.
        QString sounding = source;
        sounding.replace(QStringLiteral(".html"), QStringLiteral(".mp3"));
        for (const QString& text : {page(source), page(sounding)}) {
            for (const Extractor kind : {Extractor::Media, Extractor::Href, Extractor::Address}) {
                const QStringList ours = links::extractLinks(text, kind).entries;
                EXPECT_EQ(ours, plain::extract(text, kind)) << path.toStdString() << " " << int(kind);
                listed += ours.size();
            }
        }
    }
    EXPECT_GT(listed, 1000);
}

}  // namespace
