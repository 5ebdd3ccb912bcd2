#include "platform/browser.h"

bool isRefusedBrowserAddress(const QString& address)
{
    // An address bar drops blanks and control characters before it reads the scheme,
    // so "  java\tscript:" is still a script address.
    QString compact;
    compact.reserve(address.size());
    for (const QChar c : address) {
        if (c.unicode() > 0x20)
            compact.append(c.toLower());
    }
    return compact.startsWith(QLatin1String("javascript:")) || compact.startsWith(QLatin1String("data:"));
}
