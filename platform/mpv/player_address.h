#pragma once
// Which addresses the player may hand to mpv. Addresses come from outside (net lists, pages,
// lesson files), and mpv also opens its own special protocols (edl://, av://, lavfi://,
// memory://, fd://, ...), so only plain files and ordinary network streams get through.

#include <QString>

#include <optional>

// The address as mpv is to get it, or nothing when the player must not open it: a local
// path (made absolute; a "file://" prefix dropped) or an http, https, rtsp, mms, mmsh or mmst
// address with a host. pnm:// addresses become rtsp:// on the same host and path, since
// nothing here speaks pnm and the servers that did also served rtsp on its default port.
std::optional<QString> mpvAddressFor(const QString& address);

// True for a .ram, .rpm or .asx play list that is a local file or an http(s) address: our
// own code reads those and plays their first playable entry.
bool isPlayListAddress(const QString& address);
