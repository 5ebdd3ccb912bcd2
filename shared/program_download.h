#pragma once
// Replacing a program with a newer one from the update server.

#include "platform/http.h"

#include <QString>

class ProgramSignatureCheck;

struct ProgramDownload {
    bool ok = false;
    QString reason;  // why it failed
};

// Fetches the program at `url` and, when it has at least 11 bytes and carries the
// publisher's signature, puts it in place of `targetPath`: written to a temporary file in
// the same folder, made executable and renamed over the old file, so an interrupted
// download never leaves a broken program and a running program's file is never written
// in place. On failure the old file stays as it was.
ProgramDownload downloadProgram(IHttp& http, const ProgramSignatureCheck& signature, const QString& url,
                                const QString& targetPath, const FetchCancel& cancel = {});
