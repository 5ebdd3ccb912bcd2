/*
 * Maps a status to one of four messages, for 404/410, 401/403, 500 to 599 and anything else, each
 * quoting the number.
 */
#include "platform/http_status_text.h"

QString statusErrorText(long status)
{
    if (status == 404 || status == 410)
        return QStringLiteral("服务器上没有这个地址（%1）").arg(status);
    if (status == 401 || status == 403)
        return QStringLiteral("服务器拒绝访问（%1）").arg(status);
    if (status >= 500 && status <= 599)
        return QStringLiteral("服务器出错（%1）").arg(status);
    return QStringLiteral("服务器回答 %1").arg(status);
}
