#pragma once
// One listed file fetched into a folder: its file name there, the transfer itself, and
// the share of a run finished before an entry.

#include "platform/http.h"

#include <QString>

// Fetches the address as bytes and writes them into the file through a safe save, so a
// failed transfer leaves no partial file and never replaces an existing one. False when
// the fetch fails (a status of 400 or more too), fewer than 2 bytes came back or the file
// cannot be written; the caller says "下载失败". `kind` sets the fetch's limits; the
// answer's Content-Type goes to `contentType` when given. Safe on any thread.
bool net_download_FILE(IHttp& http, const QString& address, const QString& file, FetchKind kind = FetchKind::Program,
                       QString* contentType = nullptr, const FetchCancel& cancel = {});

// The name a listed entry is stored under: the file name of its address (the title plays
// no part), in lower case. Empty when that name could leave the chosen folder or names no
// file: "", ".", "..", or a name that holds a separator or NUL once percent-decoded.
// Error 6 for an entry too long for the address helper.
QString downloadFileName(const QString& entry);

// The progress bar's value before the started-th of `count` entries: the share finished
// before it, rounded down.
int progressBefore(int started, int count);
