#pragma once
// The song search page: a local page written from the template "配置/baiduword.html" into
// "帮助/baiduword.html", four copies of the template, each searching another form of the
// song box's text (the whole text, then pairs of its first three words).

#include <QString>
#include <QStringList>

class ProgramFolder;

// The four search texts: the text as handed over, then word 1 & " " & word 2, word 3 &
// " " & word 2 and word 1 & " " & word 3, where the words are the first three runs of
// non-spaces (a missing word is empty; only the space separates).
QStringList songSearchTexts(const QString& text);

// The four copies of the template, each with the first "songnamesongname" replaced by one
// search text, HTML-escaped, and followed by CR LF. Empty when the template has no
// placeholder.
QString fillSongSearchTemplate(const QString& templateText, const QString& text);

// Deletes the old page, then writes "帮助/baiduword.html" for `text` in the system code page.
// A missing template is error 53; the old page stays deleted then.
void writeSongSearchPage(const ProgramFolder& folder, const QString& text);

// Where the page is written.
QString songSearchPagePath(const ProgramFolder& folder);
