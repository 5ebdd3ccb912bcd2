/*
 * Formats trapped errors and routes them by mode. Mode 0 writes the caption only for a
 * caption-and-box reporter, mode 1 shows a critical box, and other modes or a cancelled dialog are
 * dropped.
 */
#include "shared/error_reporter.h"

#include "platform/dialogs.h"
#include "platform/runtime/vb_error.h"

ErrorReporter::ErrorReporter(IDialogs& dialogs, std::function<void(const QString&)> setCaption, Modes modes)
    : dialogs_(dialogs), setCaption_(std::move(setCaption)), modes_(modes)
{
}

QString ErrorReporter::captionText(qint32 number, const QString& description, const QString& context)
{
    // Example: number 5 with description d and context c gives "错误号：5   ，错误信息：dc", with the
    // context joined straight on.
    return QStringLiteral("错误号：") + QString::number(number) + QStringLiteral("   ，错误信息：") + description + context;
}

QString ErrorReporter::boxText(qint32 number, const QString& description, const QString& context)
{
    return QStringLiteral("错误号：") + QString::number(number) + QStringLiteral("\r\n错误信息：") + description +
           QStringLiteral("\r\n") + context;
}

void ErrorReporter::net_ERR_center(int mode, qint32 number, const QString& description, const QString& context) const
{
    if (number == vb::kDialogCancelled)
        return;
    if (mode == 0 && modes_ == Modes::CaptionAndBox) {
        // A reporter made with an empty caption writer shows nothing in mode 0.
        if (setCaption_)
            setCaption_(captionText(number, description, context));
    } else if (mode == 1) {
        dialogs_.messageBox(boxText(number, description, context), MsgButtons::Ok, MsgIcon::Critical);
    }
}

void ErrorReporter::report(int mode, const vb::VbError& error, const QString& context) const
{
    net_ERR_center(mode, error.number(), error.description(), context);
}
