#pragma once
// The network fetches of the programs over libcurl, on the caller's thread.

#include "platform/http.h"
#include "platform/runtime/program_folder.h"

#include <atomic>
#include <chrono>

// The limits of a fetch; tests shorten them.
struct CurlLimits {
    std::chrono::milliseconds connectTimeout{15000};
    std::chrono::milliseconds textTimeout{60000};  // the whole transfer of a text
    // A program fetch ends when it moves fewer than stallBytesPerSecond for stallTime.
    long stallBytesPerSecond = 1000;
    std::chrono::seconds stallTime{30};
    qint64 textCap = qint64(16) << 20;
    qint64 programCap = qint64(256) << 20;
};

class CurlHttp : public IHttp {
public:
    // file: addresses are read only inside `folder`.
    explicit CurlHttp(ProgramFolder folder, CurlLimits limits = {});

    FetchResult get(const QString& url, FetchKind kind, bool allowFtp = false, const FetchCancel& cancel = {}) override;
    // Called at the exit answer and on the way out of the event loop, so that no worker
    // holds the end up.
    void endTransfers() override;

private:
    FetchResult readLocalFile(const QString& url, qint64 cap) const;

    ProgramFolder folder_;
    CurlLimits limits_;
    std::atomic<bool> ended_{false};
};
