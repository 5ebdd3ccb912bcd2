#pragma once
// Which addresses the player may hand to mpv. Addresses come from outside (net lists, pages,
// lesson files), and mpv also opens its own special protocols (edl://, av://, lavfi://,
// memory://, fd://, ...), so only plain files and ordinary network streams get through.

#include <QString>

#include <optional>

// The address as mpv is to get it, or nothing when the player must not open it: a local
// path (made absolute; a "file://" prefix dropped) or an http, https, rtsp, mms, mmsh or mmst
// address with a host. pnm:// addresses become rtsp:// on the same host and path, since
// nothing here speaks pnm and the servers that did also served rtsp: on rtsp's default port
// when the address names pnm's own (7070) or none, else on the port it names.
std::optional<QString> mpvAddressFor(const QString& address);

// mpv speaks MMS over HTTP for an mms:// address; servers of the older kind answer only MMS
// over TCP. For an mms:// address, the mmst:// address on the same host, port (1755, the
// MMS/TCP port, when it names none) and path; nothing for any other address.
std::optional<QString> mmsOverTcpAddress(const QString& mpvAddress);

// True for a .ram, .rpm or .asx play list that is a local file or an http(s) address: our
// own code reads those and plays their first playable entry.
bool isPlayListAddress(const QString& address);
