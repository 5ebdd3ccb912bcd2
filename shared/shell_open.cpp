/*
 * Opens a target through the shell inside reporter.guarded; only a NotFound result shows a box,
 * and every other result passes without one.
 */
#include "shared/shell_open.h"

#include "platform/dialogs.h"
#include "platform/shell.h"
#include "shared/error_reporter.h"

void netnetopen_FILEpageIE(IShell& shell, IDialogs& dialogs, const ErrorReporter& reporter, const QString& target)
{
    reporter.guarded(1, QStringLiteral("netnetopen_FILEpageIE"), [&] {
        if (shell.open(target) == ShellResult::NotFound)
            dialogs.messageBox(QStringLiteral("文件不存在"), MsgButtons::Ok, MsgIcon::Exclamation);
    });
}
