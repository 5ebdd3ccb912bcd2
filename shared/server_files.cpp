/*
 * Fetches server texts. tool_download_FILE gets a text over HTTP, stores it as one record in a
 * local file and returns it through `text`. check_web_upver empties the temporary file, fetches
 * through it, and parses the version from the returned text, not from the file.
 */
#include "shared/server_files.h"

#include "platform/http.h"
#include "platform/runtime/file_queries.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "shared/tool_list.h"

#include <exception>

int tool_download_FILE(IHttp& http, const QString& url, const QString& localFile, QString* text,
                       const FetchCancel& cancel, QString* why)
{
    try {
        const TextResult fetched = http.getText(url, cancel);
        if (!fetched.ok) {
            if (why)
                *why = fetched.error;
            return 0;
        }
        // The whole text goes into one quoted record, and the file is written before `text` is
        // set, so a failed write returns 0 with `text` untouched.
        records::RecordWriter w;
        w.writeString(fetched.text);
        w.endRecord();
        textfile::writeText(localFile, w.text());
        if (text)
            *text = fetched.text;
        return 1;
    } catch (const vb::VbError& e) {
        if (why)
            *why = e.description();
        return 0;
    } catch (const std::exception& e) {
        if (why)
            *why = QString::fromLocal8Bit(e.what());
        return 0;
    }
}

void emptyFileIfPresent(const QString& path)
{
    if (!files::fileExists(path))
        return;
    try {
        // Zero bytes are written, so the file stays in place but holds nothing.
        textfile::writeBytes(path, {});
    } catch (const std::exception&) {
        // A file that cannot be emptied keeps its old text; nothing reads it back.
    }
}

qint16 check_web_upver(IHttp& http, const QString& url, const QString& tempFile, const FetchCancel& cancel,
                       QString* why)
{
    emptyFileIfPresent(tempFile);
    QString text;
    if (tool_download_FILE(http, url, tempFile, &text, cancel, why) == 0)
        return 0;
    // A failed fetch returns 0 before any parsing, so 0 stands both for a fetch that failed and
    // for a text without a usable version.
    return serverVersionFromText(text);
}
