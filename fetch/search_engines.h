#pragma once
// The resource browser's four search engines and their query addresses. The engines' base
// addresses are settings; the keyword goes in percent-encoded from the system code page.

#include <QString>

class Settings;

enum class SearchEngine { Baidu, Google, Sohu, NetEase };

QString searchAddress(const Settings& settings, SearchEngine engine, const QString& keyword);
