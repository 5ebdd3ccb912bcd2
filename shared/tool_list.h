#pragma once
// The update server's tool list: blocks of "<tcaption>" caption "<endcaption>"
// "<saddress>" address "<endaddress>" "<ver>" version "<endver>" "<path>" file name
// "<endpath>", tags in this order; at most 29 blocks are read.

#include <QList>
#include <QString>

struct ToolBlock {
    QString caption;
    QString serverAddress;
    QString serverVersion;
    QString fileName;
    // Caption and file name are bare names in the program folder (no "\", "/" or ":",
    // not dots only; an empty file name is allowed). Only such a block may name files there.
    bool bareNames = false;
};

// One listed program as the Tools menu and the updater keep it.
struct tool_REC {
    QString caption;        // also the name of its ver and run files
    QString serverAddress;  // relative to the update server's base address
    QString serverVersion;  // decimal text; empty counts as 0
    QString fileName;       // the executable's name in the program folder
    int installed = 0;
    QString localVersion;
    QString runState;
};

// The blocks whose tags are complete and in order (a non-empty caption included);
// blocks with other names are kept and marked, so each reader decides.
QList<ToolBlock> parseToolList(const QString& text);

// True for a name that may stand for a file in the program folder, or is empty.
bool isBareName(const QString& name);

// A server version file's number: one record field; empty, not a number, out of the
// 16-bit range or below 100 all give 0.
qint16 serverVersionFromText(const QString& text);

// The local file of a name in a server file or stored text: "Fetchora.exe" is `Fetchora`.
QString localProgramName(const QString& name);
