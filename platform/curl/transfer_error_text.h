#pragma once
// What a failed transfer tells the user: Chinese words for the failures people meet,
// curl's own text only where there is nothing better to say.

#include "platform/http_status_text.h"

#include <QString>

#include <curl/curl.h>

// A transfer that curl ended with `code`; `detail` is curl's own description of it,
// `allowFtp` whether ftp addresses were allowed. A transfer cancelled or over its size
// limit is told by the fetcher itself.
QString transferErrorText(CURLcode code, const QString& detail, bool allowFtp);
// The other ways a fetch ends without bytes.
QString tooLargeText(qint64 cap);
QString stalledText();
QString cancelledText();
