#pragma once
// The desktop shell: open documents and addresses with their default program, and
// start a program file directly.

#include <QString>

enum class ShellResult {
    Opened,
    NotFound,  // a local file or folder that does not exist
    Refused,   // not something the suite opens (see shell/open_target.h)
    Failed,    // the desktop could not open it
};

class IShell {
public:
    virtual ~IShell() = default;
    // Opens a local path or an address with the desktop's default handler.
    virtual ShellResult open(const QString& target) = 0;
    // Starts a program file with no arguments, never through a command line.
    virtual bool startProgram(const QString& path) = 0;
};
