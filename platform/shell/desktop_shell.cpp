/*
 * Hands a target to the desktop only after classifyOpenTarget() accepts it, and starts a program
 * file detached in its own folder.
 */
#include "platform/shell/desktop_shell.h"

#include "platform/shell/open_target.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

ShellResult DesktopShell::open(const QString& target)
{
    const OpenTarget t = classifyOpenTarget(target);
    switch (t.kind) {
    case OpenTarget::Missing:
        return ShellResult::NotFound;
    case OpenTarget::Refused:
        return ShellResult::Refused;
    case OpenTarget::Address:
    case OpenTarget::LocalFile:
        break;
    }
    // Only Address and LocalFile reach this line, each carrying the URL the classifier built.
    return QDesktopServices::openUrl(t.url) ? ShellResult::Opened : ShellResult::Failed;
}

bool DesktopShell::startProgram(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    // No arguments, and the program's folder as the working directory; false for a path that is
    // not a regular file, or when the start fails.
    return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
}
