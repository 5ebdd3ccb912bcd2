/*
 * Cleans a web page's text for the English voice, turning low codes and the listed marks into
 * spaces.
 */
#include "main/reading/page_text_filter.h"

#include "main/reading/reading_text.h"

#include "platform/runtime/gbk_codec.h"

QString net_EN_readflt_0(const QString& text)
{
    if (text == u"." || text == u"\u3002")
        return QString();
    static const QString marks = QStringLiteral("|_/-<>[]()");
    QString out = text;
    for (QChar& c : out) {
        const int code = gbk::charClass(c);
        // charClass is negative for double-byte characters, so they also fall below 31 and become
        // spaces.
        if (code < 31 || marks.contains(c))
            c = u' ';
    }
    return reading_text::trimSpaces(out);
}
