#pragma once
// Synchronous fetches of an address, as bytes or as text. The caller's thread waits for
// the whole answer; no event loop runs meanwhile, so no window code can run in between.

#include <QByteArray>
#include <QString>

#include <functional>

// What a fetch brings; it decides the size cap and the time limits.
enum class FetchKind {
    Text,     // server files, lists and pages: at most 16 MiB, the whole transfer within 60 s
    Program,  // programs and other large files: at most 256 MiB, aborted when it stalls
};

struct FetchResult {
    bool ok = false;      // the transfer finished with a 2xx status (or a local file was read)
    int status = 0;       // the last status the server sent, 0 when none came
    QByteArray body;      // the bytes received; empty unless ok
    QString contentType;  // the Content-Type of the final answer, "" when none
    QString error;        // why it failed, in the user's words; "" when ok
};

struct TextResult {
    bool ok = false;
    QString text;   // decoded as decodeFetchedText says; "" unless ok
    QString error;  // why it failed; "" when ok
};

// Asked again and again while a transfer runs (at least every 50 ms); true ends it at once
// and closes its connection. Called on the fetching thread.
using FetchCancel = std::function<bool()>;

class IHttp {
public:
    virtual ~IHttp() = default;

    // Fetches an address. Only http and https are fetched, ftp too when allowFtp is set,
    // and file: addresses that lie inside the program folder.
    virtual FetchResult get(const QString& url, FetchKind kind, bool allowFtp = false,
                            const FetchCancel& cancel = {}) = 0;
    // The program is ending: transfers in progress end at once, on any thread, closing
    // their connections; later ones fail at once.
    virtual void endTransfers() = 0;

    // The bytes at an address (a program by default).
    FetchResult getBytes(const QString& url, FetchKind kind = FetchKind::Program, bool allowFtp = false,
                         const FetchCancel& cancel = {})
    {
        return get(url, kind, allowFtp, cancel);
    }
    // The text at an address, fetched with the text limits.
    TextResult getText(const QString& url, const FetchCancel& cancel = {});
};

// The end of the program, as a signal brings it: from then on every transfer of the
// process ends at once and none starts. Safe to call in a signal handler.
void endEveryTransfer();
bool everyTransferEnded();

// Fetched bytes as text: UTF-8 when they start with a UTF-8 byte order mark, or when the
// Content-Type or an HTML meta tag near the start declares UTF-8; GBK otherwise.
QString decodeFetchedText(const QByteArray& bytes, const QString& contentType);
// Whether decodeFetchedText reads these bytes as UTF-8.
bool isUtf8Text(const QByteArray& bytes, const QString& contentType);
