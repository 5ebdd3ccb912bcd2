#pragma once
// Lessons built off-screen as rich text: a template followed by a text in the look at the
// template's end.

#include "platform/widgets/rtf_document.h"

// RTF data as a document; other data as plain text in the default look.
RtfDocument documentOf(const QString& data);
// Appends `text` (CR LF breaks) in the look of the document's last character.
void appendInLastLook(RtfDocument& document, const QString& text);
