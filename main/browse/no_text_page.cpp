/*
 * Builds the no-text page by splicing five search addresses into a template. fillNoTextTemplate
 * walks the five placeholders in order, copying the template text before each one and then the
 * escaped address that replaces it. netweb_help removes the old page, reads the template and
 * writes the filled result. The order of noTextSearches must match the placeholders' order,
 * because address i takes the place of placeholder i.
 */
#include "main/browse/no_text_page.h"

#include "main/browse/search_addresses.h"
#include "platform/runtime/program_folder.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "shared/web_text.h"

#include <QFile>

namespace {

const QString kPlaceholders[] = {
    QStringLiteral("http://1111.1111.1111"), QStringLiteral("http://2222.2222.2222"),
    QStringLiteral("http://3333.3333.3333"), QStringLiteral("http://4444.4444.4444"),
    QStringLiteral("http://5555.5555.5555"),
};

}  // namespace

QString fillNoTextTemplate(const QString& templateText, const QStringList& addresses)
{
    QString out;
    qsizetype from = 0;
    // Each placeholder is found by its last occurrence, and that must start at or after the end of
    // the one before. A missing placeholder gives -1, which is below any `from` and raises. A
    // placeholder 2 that lies before the end of placeholder 1 raises the same way.
    for (int i = 0; i < 5; ++i) {
        const qsizetype at = templateText.lastIndexOf(kPlaceholders[i]);
        if (at < from)
            vb::raise(vb::kInvalidCall);
        out += QStringView(templateText).mid(from, at - from);
        // QStringList::value gives an empty string past the list's end, so a list shorter than
        // five leaves the remaining places empty.
        out += htmlEscaped(addresses.value(i));
        from = at + kPlaceholders[i].size();
    }
    // Whatever follows the fifth placeholder is copied unchanged.
    out += QStringView(templateText).mid(from);
    return out;
}

QStringList noTextSearches(const Settings& settings, const QString& name)
{
    return {search::baiduMp3Lyric(settings, name), search::sohu(settings, name), search::yahooChina(settings, name),
            search::netEase(settings, name), search::sina(settings, name)};
}

QString noTextPagePath(const ProgramFolder& folder) { return folder.path(QStringLiteral("帮助/没有文字.html")); }

void netweb_help(const ProgramFolder& folder, const Settings& settings, const QString& name)
{
    const QString page = noTextPagePath(folder);
    // The old page goes first, and a failed removal raises before the template is read, so nothing
    // is written then.
    if (QFile::exists(page) && !QFile::remove(page))
        vb::raise(vb::kPermissionDenied);
    const QString templateText = textfile::readText(folder.path(QStringLiteral("配置/没有文字.html")));
    textfile::writeText(page, fillNoTextTemplate(templateText, noTextSearches(settings, name)));
}
