#pragma once
// How the programs' texts for boxes and file dialogs become Qt's.

#include <QString>
#include <QStringList>

namespace dialogtext {

// CR LF, a lone CR and a lone LF become line breaks; other control characters are not
// shown (tabs stay).
QString messageText(const QString& text);

// "desc|*.a;*.b|desc2|*.c" as Qt name filters: "desc (*.a *.b)", "desc2 (*.c)". Empty
// patterns and repeats are dropped; a description without patterns matches every file.
QStringList nameFilters(const QString& filter);

// A default extension as QFileDialog takes it: without "." or "*."; empty when it holds
// wildcards.
QString defaultSuffix(const QString& extension);

}  // namespace dialogtext
