/*
 * Builds each engine's query address from four parts: the base setting, a fixed query path, the
 * encoded text and an optional tail. Every engine goes through address(); only the setting, the
 * path and the tail differ. The two MP3 functions share one base setting and differ only in their
 * query strings.
 */
#include "main/browse/search_addresses.h"

#include "platform/runtime/settings.h"
#include "shared/web_text.h"

namespace search {

namespace {

QString address(const Settings& settings, Setting base, const QString& query, const QString& text,
                const QString& after = {})
{
    return settings.get(base) + query + gbkPercentEncoded(text) + after;
}

}  // namespace

QString baiduWeb(const Settings& settings, const QString& text)
{
    return address(settings, Setting::SearchBaiduWeb, QStringLiteral("baidu?tn=baidu&cl=3&word="), text);
}

QString google(const Settings& settings, const QString& text)
{
    // The tail is already percent-encoded and is appended unchanged after the text.
    return address(settings, Setting::SearchGoogle, QStringLiteral("search?hl=zh-CN&inlang=zh-CN&ie=GB2312&q="), text,
                   QStringLiteral("&btnG=Google%CB%D1%CB%F7&lr="));
}

QString sohu(const Settings& settings, const QString& text)
{
    // The tail follows the text directly, so its leading %20 comes right after the encoded words.
    return address(settings, Setting::SearchSohu, QStringLiteral("cgi-bin/pagesearch.cgi?tn=sohu&si=gi&word="), text,
                   QStringLiteral("%20&ct=0&cl=2&lm=0"));
}

QString netEase(const Settings& settings, const QString& text)
{
    return address(settings, Setting::SearchNetEase, QStringLiteral("psearch.php?q="), text);
}

QString yahooChina(const Settings& settings, const QString& text)
{
    return address(settings, Setting::SearchYahooChina, QStringLiteral("search/gb?p="), text);
}

QString sina(const Settings& settings, const QString& text)
{
    return address(settings, Setting::SearchSina, QStringLiteral("cgi-bin/webpage/webpage.cgi?word="), text);
}

QString sogua(const Settings& settings, const QString& text)
{
    return address(settings, Setting::SearchSogua, QStringLiteral("search/search.asp?key="), text);
}

QString baiduMp3Song(const Settings& settings, const QString& text)
{
    return address(settings, Setting::SearchBaiduMp3, QStringLiteral("m?tn=baidump3&ct=134217728&rn=&word="), text);
}

QString baiduMp3Lyric(const Settings& settings, const QString& text)
{
    // Same base setting as baiduMp3Song; only the query string tells lyrics from songs.
    return address(settings, Setting::SearchBaiduMp3, QStringLiteral("m?tn=baidump3lyric&ct=150994944&rn=10&word="),
                   text);
}

}  // namespace search
