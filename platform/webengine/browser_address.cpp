/*
 * Turns program text into a URL to load: empty or refused text raises an invalid call, an absolute
 * path becomes a file URL, and a local folder that holds index.html gives way to that page.
 */
#include "platform/webengine/browser_address.h"

#include "platform/browser.h"
#include "platform/runtime/vb_error.h"

#include <QDir>
#include <QFileInfo>

QUrl browserUrl(const QString& address)
{
    const QString text = address.trimmed();
    if (text.isEmpty() || isRefusedBrowserAddress(text))
        vb::raise(vb::kInvalidCall);
    const QUrl url = QDir::isAbsolutePath(text) ? QUrl::fromLocalFile(text) : QUrl::fromUserInput(text);
    if (!url.isValid() || url.scheme().isEmpty() || isRefusedBrowserAddress(url.toString()))
        vb::raise(vb::kInvalidCall);
    return withFolderIndex(url);
}

QUrl withFolderIndex(const QUrl& url)
{
    if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isDir())
        return url;
    const QString index = QDir(url.toLocalFile()).filePath(QStringLiteral("index.html"));
    // A folder without index.html keeps its own address.
    return QFileInfo(index).isFile() ? QUrl::fromLocalFile(index) : url;
}
