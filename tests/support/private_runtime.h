#pragma once
// A runtime folder (XDG_RUNTIME_DIR) of the test's own for the programs it starts. The
// single-instance locks live there, so a Tovik or tool the same user runs meanwhile
// neither refuses the test's copies nor is refused by them.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

class PrivateRuntime {
public:
    // The test's environment with this runtime folder.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        return env;
    }
    // `process` will start with that environment.
    void applyTo(QProcess& process) const { process.setProcessEnvironment(environment()); }

private:
    QTemporaryDir dir_;  // made with owner-only access, as a runtime folder must be
};
