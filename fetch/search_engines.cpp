/*
 * Builds a search query address by appending the engine's fixed query path and parameters to its
 * base address from the settings, with the keyword percent-encoded by gbkPercentEncoded.
 */
#include "fetch/search_engines.h"

#include "platform/runtime/settings.h"
#include "shared/web_text.h"

QString searchAddress(const Settings& settings, SearchEngine engine, const QString& keyword)
{
    const QString word = gbkPercentEncoded(keyword);
    switch (engine) {
    case SearchEngine::Baidu:
        // The base address is joined as stored, with no separator added, so it must end where the
        // query path can follow directly.
        return settings.get(Setting::SearchBaiduWeb) + QStringLiteral("baidu?tn=baidu&cl=3&word=") + word;
    case SearchEngine::Google:
        return settings.get(Setting::SearchGoogle) + QStringLiteral("search?hl=zh-CN&inlang=zh-CN&ie=GB2312&q=") +
               word + QStringLiteral("&btnG=Google%CB%D1%CB%F7&lr=");
    case SearchEngine::Sohu:
        return settings.get(Setting::SearchSohu) + QStringLiteral("cgi-bin/pagesearch.cgi?tn=sohu&si=gi&word=") + word +
               QStringLiteral("%20&ct=0&cl=2&lm=0");
    case SearchEngine::NetEase:
        return settings.get(Setting::SearchNetEase) + QStringLiteral("psearch.php?q=") + word;
    }
    // Reached only for a value outside the four engines, giving an empty address.
    return {};
}
