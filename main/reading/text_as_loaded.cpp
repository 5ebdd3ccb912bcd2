#include "main/reading/text_as_loaded.h"

#include "platform/widgets/line_break_map.h"

#include <QTextDocument>

QString textAsLoaded(const QString& plainText)
{
    // The same document operations the box performs, on a document that is never laid
    // out or shown, so every kind of break is counted as the box counts it.
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setPlainText(plainText);
    return LineBreakMap(document.toRawText()).text();
}
