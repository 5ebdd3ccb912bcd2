/*
 * Splits list entries at the first "[" into the address before it and the title from it on, and
 * makes a search text from a title.
 */
#include "shared/list_entry.h"

#include "platform/runtime/vb_error.h"
#include "shared/file_names.h"

QString net_getsongADDRESS(const QString& entry)
{
    // Entries over 32767 characters raise the overflow error here, before any split.
    if (entry.size() > 32767)
        vb::raise(vb::kOverflow);
    const qsizetype bracket = entry.indexOf(u'[');
    return bracket < 0 ? entry : entry.left(bracket);
}

QString cult_chinese2(const QString& entry)
{
    const qsizetype bracket = entry.indexOf(u'[');
    return bracket < 0 ? entry : entry.left(bracket);
}

QString NET_GETSONGtipsNAME(const QString& entry)
{
    const qsizetype bracket = entry.indexOf(u'[');
    if (bracket >= 0) {
        const QString name = entry.mid(bracket);
        // A bracket part of one or two characters, such as "[" or "[a", counts as no title, so the
        // base name of the address is used.
        if (name.size() >= 3)
            return name;
    }
    return net_getFILEname_MAINmain(net_getsongADDRESS(entry));
}

QString net_getsongSEARCHtxt(const QString& name)
{
    if (name.size() <= 2)
        return name;
    QString text = name;
    if (text.startsWith(u'['))
        text.remove(0, 1);
    if (text.endsWith(u']'))
        text.chop(1);
    // "[[]]" loses one bracket at each end, leaving "[]", which becomes empty; "[ab]" gives "ab".
    return text == QLatin1String("[]") ? QString() : text;
}
