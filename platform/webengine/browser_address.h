#pragma once
// The address the browser goes to for a text typed, chosen or stored by the programs.

#include <QString>
#include <QUrl>

// An absolute local path becomes a file address; other text is read as an address bar
// reads it ("www.x.com" is http://www.x.com). Throws vb::VbError (invalid procedure
// call) for empty or invalid text and for javascript: and data: addresses.
QUrl browserUrl(const QString& address);

// A local folder that holds an index.html stands for that page; any other address is
// returned as it is.
QUrl withFolderIndex(const QUrl& url);
