/*
 * Sorts a target string into an address, a local document, a missing path or a refusal, judging by
 * a leading slash or backslash or by its URL scheme.
 */
#include "platform/shell/open_target.h"

#include "platform/runtime/file_queries.h"

#include <QFileInfo>

namespace {

OpenTarget local(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {OpenTarget::Missing, {}};
    // Executables and ".desktop" launchers are refused even though they exist; a folder passes,
    // because isFile() is false for it.
    if (info.isFile() && (info.isExecutable() || info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0))
        return {OpenTarget::Refused, {}};
    return {OpenTarget::LocalFile, QUrl::fromLocalFile(info.absoluteFilePath())};
}

}  // namespace

OpenTarget classifyOpenTarget(const QString& target)
{
    // Surrounding whitespace is dropped, so "  /tmp/a.txt " is taken as a local path.
    const QString t = target.trimmed();
    if (t.isEmpty())
        return {OpenTarget::Refused, {}};
    // A backslash-led path has its separators converted before it is looked at.
    if (t.startsWith(u'/') || t.startsWith(u'\\'))
        return local(files::toLocalSeparators(t));
    const QUrl url(t);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return url.isLocalFile() ? local(url.toLocalFile()) : OpenTarget{OpenTarget::Refused, {}};
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp") ||
        scheme == QLatin1String("mailto"))
        return url.isValid() ? OpenTarget{OpenTarget::Address, url} : OpenTarget{OpenTarget::Refused, {}};
    // A string with no scheme, such as "notes/a.txt", is a path that QFileInfo resolves against
    // the current directory.
    if (scheme.isEmpty())
        return local(files::toLocalSeparators(t));
    return {OpenTarget::Refused, {}};
}
