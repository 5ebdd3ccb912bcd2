#pragma once

#include <QString>

// A tool's program title: its name, "(VER", the first digit of its version, ".", the
// next two digits and ")"; version 106 of Classura gives "Classura(VER1.06)".
QString toolProgramTitle(const QString& name, int version);
