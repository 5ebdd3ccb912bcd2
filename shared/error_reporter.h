#pragma once
// The error reporter every handler calls when it traps a run-time error.

#include "platform/runtime/vb_error.h"

#include <QString>
#include <functional>

class IDialogs;

class ErrorReporter {
public:
    enum class Modes { CaptionAndBox, BoxOnly };

    // `setCaption` writes the caption of the program's main window (mode 0).
    ErrorReporter(IDialogs& dialogs, std::function<void(const QString&)> setCaption,
                  Modes modes = Modes::CaptionAndBox);

    // Mode 0: the main window's caption; mode 1: a message box with the critical icon;
    // other modes, and error 32755 (a cancelled file dialog), do nothing.
    void net_ERR_center(int mode, qint32 number, const QString& description, const QString& context) const;
    void report(int mode, const vb::VbError& error, const QString& context) const;

    // Runs a handler's body; a run-time error it raises ends the body and is reported in
    // `mode` with `context`, as every handler's trap does.
    template <class Body>
    void guarded(int mode, const QString& context, Body&& body) const
    {
        try {
            body();
        } catch (const vb::VbError& e) {
            report(mode, e, context);
        }
    }

    static QString captionText(qint32 number, const QString& description, const QString& context);
    static QString boxText(qint32 number, const QString& description, const QString& context);

private:
    IDialogs& dialogs_;
    std::function<void(const QString&)> setCaption_;
    Modes modes_;
};
