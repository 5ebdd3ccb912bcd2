#pragma once
// The search engines' query addresses for a search text. The engines' base addresses are
// settings; the text goes in percent-encoded from the system code page.

#include <QString>

class Settings;

namespace search {

QString baiduMp3Lyric(const Settings& settings, const QString& text);
QString sohu(const Settings& settings, const QString& text);
QString yahooChina(const Settings& settings, const QString& text);
QString netEase(const Settings& settings, const QString& text);
QString sina(const Settings& settings, const QString& text);

}  // namespace search
