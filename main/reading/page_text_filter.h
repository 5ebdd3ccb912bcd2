#pragma once
// The English filter for the text of a web page read aloud.

#include <QString>

// "" for a text that is exactly "." or "。"; otherwise double-byte characters, codes
// below 31 and | _ / - < > [ ] ( ) become one space each; trimmed (inner runs stay).
QString net_EN_readflt_0(const QString& text);
