#pragma once
// A shell that records what it was asked to open or start and answers as scripted.

#include "platform/shell.h"

#include <QStringList>

class FakeShell : public IShell {
public:
    ShellResult openResult = ShellResult::Opened;
    bool startResult = true;
    QStringList opened;
    QStringList started;

    ShellResult open(const QString& target) override
    {
        opened << target;
        return openResult;
    }
    bool startProgram(const QString& path) override
    {
        started << path;
        return startResult;
    }
};
