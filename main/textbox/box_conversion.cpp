/*
 * Converts the rich text box's characters in place while keeping each fragment's character format.
 * It first collects every fragment whose converted text differs, with its position and format,
 * then rewrites them all inside one edit block, so the whole change is a single undo step.
 */
#include "main/textbox/box_conversion.h"

#include "platform/widgets/rich_text_box.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

void convertInPlace(RichTextBox& box, Conversion conversion)
{
    // Every replacement is one character for one, so the positions found first stay
    // right while the runs are rewritten.
    struct Run {
        int position;
        QString text;
        QTextCharFormat format;
    };
    std::vector<Run> changed;
    QTextDocument* document = box.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            QString converted = convertedText(conversion, text);
            if (converted != text)
                changed.push_back({fragment.position(), std::move(converted), fragment.charFormat()});
        }
    }
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const Run& run : changed) {
        cursor.setPosition(run.position);
        // The converted text has the fragment's length, so this selects exactly the old run; a run
        // "12" at position 5 spans 5 to 7.
        cursor.setPosition(run.position + int(run.text.size()), QTextCursor::KeepAnchor);
        cursor.insertText(run.text, run.format);
    }
    cursor.endEditBlock();
    box.setSelStart(box.textLength());
}
