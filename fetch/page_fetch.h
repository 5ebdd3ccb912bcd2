#pragma once
// The page source the link analyser works on, fetched from an address: the refusals
// before a fetch, and the fetch itself, which waits on the network and so runs away from
// the windows. The bytes also go into the page-source cache file of the "帮助" folder;
// the text is made from them in memory.

#include "platform/http.h"

#include <QString>

namespace pagefetch {

// Run-time errors of a fetch, as the analyser reports them.
constexpr int kAddressNotFetched = 35750;  // the fetch failed (no answer, a status of 400 or more, ...)
constexpr int kSchemeNotFetched = 35751;   // only http, https and ftp addresses are fetched

// The message that refuses an address before anything is fetched: "没有有效地址！" for
// fewer than 5 characters, "没有打开网络地址！" for a local file address; empty when the
// address may go on.
QString refusal(const QString& address);

// Error kSchemeNotFetched unless the address is an http, https or ftp address.
void checkScheme(const QString& address);

struct Page {
    bool ok = false;
    QString text;         // ok: the page's source
    QString description;  // not ok: why, for the error box
};

// Fetches the address and writes its bytes into `cacheFile` (a cache that cannot be
// written does not stop the page; a cancelled fetch leaves it alone). Touches nothing
// but its arguments.
Page fetch(IHttp& http, const QString& address, const QString& cacheFile, const FetchCancel& cancel = {});

}  // namespace pagefetch
