#pragma once
// The shell on a Linux desktop: the default handler through the desktop's URL opener,
// programs started directly.

#include "platform/shell.h"

class DesktopShell : public IShell {
public:
    ShellResult open(const QString& target) override;
    bool startProgram(const QString& path) override;
};
