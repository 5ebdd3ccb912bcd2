#pragma once
// The search engines' query addresses for a search text. The engines' base addresses are
// settings; the text goes in as gbkPercentEncoded makes it (ASCII as typed, the rest as
// its GBK bytes).

#include <QString>

class Settings;

namespace search {

// Page searches.
QString baiduWeb(const Settings& settings, const QString& text);
QString google(const Settings& settings, const QString& text);
QString sohu(const Settings& settings, const QString& text);
QString netEase(const Settings& settings, const QString& text);
QString yahooChina(const Settings& settings, const QString& text);
QString sina(const Settings& settings, const QString& text);
QString sogua(const Settings& settings, const QString& text);
// The MP3 search service: songs and lyrics.
QString baiduMp3Song(const Settings& settings, const QString& text);
QString baiduMp3Lyric(const Settings& settings, const QString& text);

}  // namespace search
