#pragma once
// What the suite lets the desktop open. Targets come from outside (list entries, page
// links, stored texts), and desktop handlers run scripts and launchers, so only
// addresses of harmless schemes and local documents are opened, never programs.

#include <QString>
#include <QUrl>

struct OpenTarget {
    enum Kind { Address, LocalFile, Missing, Refused } kind;
    QUrl url;  // what to hand to the desktop for Address and LocalFile
};

// http, https, ftp and mailto addresses; file: addresses and local paths (a "\" is a
// separator). A local file with an execute bit or a ".desktop" file is refused.
OpenTarget classifyOpenTarget(const QString& target);
