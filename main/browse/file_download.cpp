/*
 * Fetches an address's bytes into a file, derives the name an entry is stored under, and computes
 * the progress shown before each entry.
 */
#include "main/browse/file_download.h"

#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "shared/file_names.h"
#include "shared/list_entry.h"

#include <QUrl>

bool net_download_FILE(IHttp& http, const QString& address, const QString& file, FetchKind kind, QString* contentType,
                       const FetchCancel& cancel)
{
    const FetchResult fetched = http.getBytes(address, kind, false, cancel);
    // A body shorter than two bytes counts as a failure, and no file is written.
    if (!fetched.ok || fetched.body.size() < 2)
        return false;
    if (contentType)
        *contentType = fetched.contentType;
    try {
        textfile::writeBytes(file, fetched.body);
    } catch (const vb::VbError&) {
        return false;
    }
    return true;
}

QString downloadFileName(const QString& entry)
{
    const QString name = net_getFILEname_short(net_getsongADDRESS(entry));
    const QString decoded = QUrl::fromPercentEncoding(name.toUtf8());
    // The name is rejected when either it or its percent-decoded form is empty, a dot name, or
    // contains a slash, backslash or NUL; for example, a%2F..%2Fx decodes to a/../x and is
    // refused.
    for (const QString& form : {name, decoded}) {
        if (form.isEmpty() || form == QLatin1String(".") || form == QLatin1String("..") || form.contains(u'/') ||
            form.contains(u'\\') || form.contains(QChar(0)))
            return {};
    }
    return name;
}

int progressBefore(int started, int count)
{
    // started includes the entry being begun, so entry 3 of 4 gives (3-1)*100/4 = 50; an empty
    // list gives 0.
    return count > 0 ? static_cast<int>(qint64(started - 1) * 100 / count) : 0;
}
