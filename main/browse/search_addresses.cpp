#include "main/browse/search_addresses.h"

#include "platform/runtime/settings.h"
#include "shared/web_text.h"

namespace search {

QString baiduMp3Lyric(const Settings& settings, const QString& text)
{
    return settings.get(Setting::SearchBaiduMp3) + QStringLiteral("m?tn=baidump3lyric&ct=150994944&rn=10&word=") +
           gbkPercentEncoded(text);
}

QString sohu(const Settings& settings, const QString& text)
{
    return settings.get(Setting::SearchSohu) + QStringLiteral("cgi-bin/pagesearch.cgi?tn=sohu&si=gi&word=") +
           gbkPercentEncoded(text) + QStringLiteral("%20&ct=0&cl=2&lm=0");
}

QString yahooChina(const Settings& settings, const QString& text)
{
    return settings.get(Setting::SearchYahooChina) + QStringLiteral("search/gb?p=") + gbkPercentEncoded(text);
}

QString netEase(const Settings& settings, const QString& text)
{
    return settings.get(Setting::SearchNetEase) + QStringLiteral("psearch.php?q=") + gbkPercentEncoded(text);
}

QString sina(const Settings& settings, const QString& text)
{
    return settings.get(Setting::SearchSina) + QStringLiteral("cgi-bin/webpage/webpage.cgi?word=") +
           gbkPercentEncoded(text);
}

}  // namespace search
