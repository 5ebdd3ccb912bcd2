#pragma once
// The ver and run files through which the programs learn each other's installed
// version and running state. Readers fall back to 0 / "0"; writers fail silently.

#include <QString>

qint16 check_ver(const QString& path);
QString check_run(const QString& path);
void set_ver(const QString& path, qint16 version);
void set_run(const QString& path, const QString& state);
