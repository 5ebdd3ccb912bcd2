#pragma once
// The no-text page: a local page that offers web searches for the name of an audio file
// that has no page, text or picture of its own. It is written from the template
// "配置/没有文字.html", whose five placeholder links become the search addresses.

#include <QString>
#include <QStringList>

class ProgramFolder;
class Settings;

// The template with the last occurrence of each placeholder replaced by the matching
// address, HTML-escaped. Error 5 when a placeholder is missing or they are out of order.
QString fillNoTextTemplate(const QString& templateText, const QStringList& addresses);

// The five searches of the page: lyrics, Sohu, Yahoo China, NetEase and Sina.
QStringList noTextSearches(const Settings& settings, const QString& name);

// Deletes the old page, then writes "帮助/没有文字.html" for `name` (not shown). A missing
// template is error 53; the old page stays deleted then.
void netweb_help(const ProgramFolder& folder, const Settings& settings, const QString& name);

// Where the page is written.
QString noTextPagePath(const ProgramFolder& folder);
