#pragma once
// Our RTF reader. A file is data: nesting depth, tables and skipped lengths are bounded,
// the reader keeps an explicit stack instead of recursing, and nothing embedded (objects,
// pictures, fields) is acted on. Unknown destinations are skipped; unknown control words
// are ignored.

#include "platform/widgets/rtf_document.h"

#include <QString>

namespace rtf {

inline constexpr int kMaxDepth = 256;     // deeper nesting ends the reading there
inline constexpr int kMaxTableEntries = 1024;  // fonts and colours each

struct ReadResult {
    RtfDocument document;
    // False when the data ended inside a group or nested deeper than kMaxDepth: the
    // document then holds what was read up to that point.
    bool complete = true;
};

// Data that does not start with "{\rtf" is not RTF (the text box shows it as plain text).
bool isRtf(const QString& data);

ReadResult read(const QString& data);

}  // namespace rtf
