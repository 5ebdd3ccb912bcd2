#pragma once
// The text as the text box gives it back after loading: every line break (CR LF, a lone
// CR, a lone LF) as CR LF. The parsers are always handed this form.

#include <QString>

inline QString boxText(const QString& loaded)
{
    QString out;
    out.reserve(loaded.size() + loaded.size() / 16);
    for (qsizetype i = 0; i < loaded.size(); ++i) {
        const QChar c = loaded[i];
        if (c == u'\r') {
            if (i + 1 < loaded.size() && loaded[i + 1] == u'\n')
                ++i;
            out += QStringLiteral("\r\n");
        } else if (c == u'\n') {
            out += QStringLiteral("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}
