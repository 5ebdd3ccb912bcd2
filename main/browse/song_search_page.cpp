/*
 * Builds the song search page by repeating the template once for each search text, with the
 * placeholder swapped for that text. songSearchTexts derives four texts from the first three
 * words. writeSongSearchPage removes the old page, reads the template and writes the four copies.
 */
#include "main/browse/song_search_page.h"

#include "platform/runtime/program_folder.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "shared/web_text.h"

#include <QFile>

namespace {

const QString kPlaceholder = QStringLiteral("songnamesongname");

// The next run of non-spaces from `at` on, leading spaces skipped; `at` ends after it.
QString nextWord(const QString& text, qsizetype& at)
{
    // Only the plain space separates words; tabs and other blanks stay inside a word.
    while (at < text.size() && text.at(at) == u' ')
        ++at;
    const qsizetype start = at;
    while (at < text.size() && text.at(at) != u' ')
        ++at;
    return text.mid(start, at - start);
}

}  // namespace

QStringList songSearchTexts(const QString& text)
{
    qsizetype at = 0;
    const QString word1 = nextWord(text, at);
    const QString word2 = nextWord(text, at);
    const QString word3 = nextWord(text, at);
    const QString space = QStringLiteral(" ");
    // For "a b c d": word 1 is a, word 2 is b and word 3 is c, which gives "a b c d", "a b", "c b"
    // and "a c". For "a" alone it gives "a", "a ", " " and "a ".
    return {text, word1 + space + word2, word3 + space + word2, word1 + space + word3};
}

QString fillSongSearchTemplate(const QString& templateText, const QString& text)
{
    // Only the first placeholder is replaced; any later one stays in the tail of every copy.
    const qsizetype at = templateText.indexOf(kPlaceholder);
    // A template without the placeholder produces an empty page, not the template itself.
    if (at < 0)
        return {};
    const QStringView head = QStringView(templateText).left(at);
    const QStringView tail = QStringView(templateText).mid(at + kPlaceholder.size());
    QString out;
    for (const QString& search : songSearchTexts(text)) {
        out += head;
        out += htmlEscaped(search);
        out += tail;
        out += QStringLiteral("\r\n");
    }
    return out;
}

QString songSearchPagePath(const ProgramFolder& folder) { return folder.path(QStringLiteral("帮助/baiduword.html")); }

void writeSongSearchPage(const ProgramFolder& folder, const QString& text)
{
    const QString page = songSearchPagePath(folder);
    if (QFile::exists(page) && !QFile::remove(page))
        vb::raise(vb::kPermissionDenied);
    const QString templateText = textfile::readText(folder.path(QStringLiteral("配置/baiduword.html")));
    textfile::writeText(page, fillSongSearchTemplate(templateText, text));
}
