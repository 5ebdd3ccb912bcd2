#pragma once
// What a failed transfer tells the user: Chinese words for the failures people meet,
// curl's own text only where there is nothing better to say.

#include <QString>

#include <curl/curl.h>

// A transfer that curl ended with `code`; `detail` is curl's own description of it.
QString transferErrorText(CURLcode code, const QString& detail);
// A finished transfer whose answer was not a success.
QString statusErrorText(long status);
// The other ways a fetch ends without bytes.
QString tooLargeText(qint64 cap);
QString stalledText();
QString cancelledText();
