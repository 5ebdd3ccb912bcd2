#pragma once
// Lessons built off-screen as rich text: a template followed by a text in the look at the
// template's end, and our sync marks rewritten as blue size-10 vorezu point marks.

#include "platform/runtime/vb_error.h"
#include "platform/widgets/rtf_document.h"

#include <optional>

// RTF data as a document; other data as plain text in the default look.
RtfDocument documentOf(const QString& data);
// Appends `text` (CR LF breaks) in the look of the document's last character.
void appendInLastLook(RtfDocument& document, const QString& text);

struct RewrittenMarks {
    RtfDocument document;
    int count = 0;
    // A time that is not a number ended the rewriting; the marks before it are rewritten.
    std::optional<vb::VbError> error;
};
RewrittenMarks rewriteSyncMarks(const RtfDocument& document);
