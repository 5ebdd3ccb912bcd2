#pragma once
// Text files fetched from the update server. Each fetched text is also written, as one
// quoted record, into a temporary file of the "帮助" folder (which is emptied again
// after use), but callers parse the text from memory, so two programs fetching at the
// same time cannot spoil each other's result.

#include "platform/http.h"

#include <QString>

// Fetches `url` as text and writes it into `localFile`. 1 on success with the text in
// `text`, 0 on any failure, with the reason in `why` when given.
int tool_download_FILE(IHttp& http, const QString& url, const QString& localFile, QString* text,
                       const FetchCancel& cancel = {}, QString* why = nullptr);

// Empties a file if it exists.
void emptyFileIfPresent(const QString& path);

// A server version file's number (0 when it cannot be fetched, is empty, not a number
// or below 100), fetched through the temporary file `tempFile`. `why` (when given) says
// why the file could not be fetched, and stays empty when it came.
qint16 check_web_upver(IHttp& http, const QString& url, const QString& tempFile, const FetchCancel& cancel = {},
                       QString* why = nullptr);
