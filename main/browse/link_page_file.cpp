/*
 * Builds the link markup and appends its encoded bytes after the page's unchanged bytes.
 */
#include "main/browse/link_page_file.h"

#include "platform/http.h"
#include "platform/runtime/text_encoding.h"
#include "shared/web_text.h"

QString pageLinkFragment(const QString& address, const QString& name)
{
    return QStringLiteral("\r\n</p><a href=\"") + htmlEscaped(address) + QStringLiteral("\">") + htmlEscaped(name) +
           QStringLiteral("</a>");
}

QByteArray withPageLink(const QByteArray& page, const QString& address, const QString& name)
{
    const QString fragment = pageLinkFragment(address, name);
    // Either UTF-8 test is enough. Otherwise the fragment goes through textfile::encode.
    const bool utf8 = isUtf8Text(page, QString()) || textfile::isUtf8(page);
    return page + (utf8 ? fragment.toUtf8() : textfile::encode(fragment));
}
