#pragma once

#include <QString>

class IShell;
class IDialogs;
class ErrorReporter;

// Opens a document, page or folder with the desktop's default handler. A missing local
// file shows "文件不存在"; anything the desktop refuses or fails to open is silent.
void netnetopen_FILEpageIE(IShell& shell, IDialogs& dialogs, const ErrorReporter& reporter, const QString& target);
