#include "shared/shell_open.h"

#include "platform/dialogs.h"
#include "platform/runtime/vb_error.h"
#include "platform/shell.h"
#include "shared/error_reporter.h"

void netnetopen_FILEpageIE(IShell& shell, IDialogs& dialogs, const ErrorReporter& reporter, const QString& target)
{
    try {
        if (shell.open(target) == ShellResult::NotFound)
            dialogs.messageBox(QStringLiteral("文件不存在"), MsgButtons::Ok, MsgIcon::Exclamation);
    } catch (const vb::VbError& e) {
        reporter.report(1, e, QStringLiteral("netnetopen_FILEpageIE"));
    }
}
