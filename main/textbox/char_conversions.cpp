/*
 * Maps single characters under one of three conversions and applies the map to each character of a
 * string; a character the conversion does not cover comes back unchanged.
 */
#include "main/textbox/char_conversions.h"

QChar convertedChar(Conversion conversion, QChar c)
{
    static const char16_t kDigits[] = u"零一二三四五六七八九";
    switch (conversion) {
    case Conversion::Digits:
        // The digit's offset from '0' indexes the table, so '7' reads entry 7.
        if (c >= u'0' && c <= u'9')
            return QChar(kDigits[c.unicode() - u'0']);
        break;
    case Conversion::Commas:
        if (c == u',')
            return QChar(u'，');
        break;
    case Conversion::Brackets:
        switch (c.unicode()) {
        case u'(': return QChar(u'（');
        case u')': return QChar(u'）');
        case u'[':
        case u'<': return QChar(u'＜');
        case u']':
        case u'>': return QChar(u'＞');
        case u'/': return QChar(u'／');
        case u'\\': return QChar(u'＼');
        default: break;
        }
        break;
    }
    return c;
}

QString convertedText(Conversion conversion, const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = convertedChar(conversion, c);
    return out;
}
