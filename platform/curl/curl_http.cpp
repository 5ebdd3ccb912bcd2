#include "platform/curl/curl_http.h"

#include "platform/curl/transfer_error_text.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <curl/curl.h>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace {

constexpr long kMaxRedirects = 10;

struct Sink {
    QByteArray body;
    qint64 cap = 0;
    bool overCap = false;
};

size_t collect(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->body.size() + static_cast<qint64>(n) > sink->cap) {
        sink->overCap = true;
        return 0;  // anything short of n ends the transfer
    }
    sink->body.append(data, static_cast<qsizetype>(n));
    return n;
}

// A transfer that moves fewer than `minimum` bytes in any stretch of `window` ends. curl's
// own low-speed check averages over several seconds, so a burst followed by silence would
// run seconds past the limit: the transfer is driven here and looked at every 50 ms.
class StallWatch {
public:
    StallWatch(std::chrono::steady_clock::duration window, qint64 minimum) : window_(window), minimum_(minimum) {}

    // True once `received` has grown by less than the minimum over the last window.
    bool stalled(qint64 received)
    {
        const auto now = std::chrono::steady_clock::now();
        samples_.emplace_back(now, received);
        // The oldest sample kept is the last one at or before the window's start.
        while (samples_.size() > 1 && samples_[1].first <= now - window_)
            samples_.pop_front();
        if (now - start_ < window_)
            return false;
        const qint64 before = samples_.front().first <= now - window_ ? samples_.front().second : 0;
        return received - before < minimum_;
    }

private:
    std::chrono::steady_clock::duration window_;
    qint64 minimum_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::deque<std::pair<std::chrono::steady_clock::time_point, qint64>> samples_;
};

// How often a running transfer looks at its stall watch and at its cancellation.
constexpr int kWatchIntervalMs = 50;

// Why a transfer that curl did not finish was ended here.
enum class EndedHere { No, Stalled, Cancelled };

// Runs the transfer, ending it when it stalls (programs only) or is cancelled. Its
// connection lives in this function's multi handle, so it is closed on return.
CURLcode performWatched(CURL* h, const Sink& sink, StallWatch* watch, const std::function<bool()>& cancelled,
                        EndedHere* endedHere)
{
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), h) != CURLM_OK)
        return CURLE_FAILED_INIT;
    CURLcode result = CURLE_OK;
    int running = 1;
    for (;;) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (!running)
            break;
        if (cancelled()) {
            *endedHere = EndedHere::Cancelled;
            break;
        }
        if (watch && watch->stalled(sink.body.size())) {
            *endedHere = EndedHere::Stalled;
            break;
        }
        curl_multi_poll(multi.get(), nullptr, 0, kWatchIntervalMs, nullptr);
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == h)
            result = message->data.result;
    }
    curl_multi_remove_handle(multi.get(), h);
    return result;
}

FetchResult failure(const QString& reason, int status = 0)
{
    FetchResult r;
    r.status = status;
    r.error = reason;
    return r;
}

}  // namespace

CurlHttp::CurlHttp(ProgramFolder folder, CurlLimits limits) : folder_(std::move(folder)), limits_(limits)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void CurlHttp::endTransfers() { ended_.store(true); }

FetchResult CurlHttp::get(const QString& url, FetchKind kind, bool allowFtp, const FetchCancel& cancel)
{
    const auto cancelled = [this, &cancel] { return ended_.load() || everyTransferEnded() || (cancel && cancel()); };
    if (cancelled())
        return failure(cancelledText());
    const bool text = kind == FetchKind::Text;
    const qint64 cap = text ? limits_.textCap : limits_.programCap;
    const QUrl parsed(url.trimmed());
    if (parsed.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        return readLocalFile(url.trimmed(), cap);
    if (!parsed.isValid() || url.trimmed().isEmpty())
        return failure(QStringLiteral("无效的地址"));

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return failure(QStringLiteral("无法开始传输"));
    CURL* h = curl.get();
    const QByteArray encoded = parsed.toEncoded();
    const char* protocols = allowFtp ? "http,https,ftp" : "http,https";
    Sink sink;
    sink.cap = cap;
    // Programs have no time limit (they can be large): only a stalled one ends.
    StallWatch watch(limits_.stallTime, qint64(limits_.stallBytesPerSecond) * limits_.stallTime.count());
    EndedHere endedHere = EndedHere::No;
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(h, CURLOPT_URL, encoded.constData());
    // Redirects too: a redirect to file: or to a refused ftp address fails.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connectTimeout.count()));
    if (text) {
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.textTimeout.count()));
    }
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // A transfer ended during its name lookup leaves the lookup's thread behind instead of
    // waiting for it: a name server that does not answer holds no exit up.
    curl_easy_setopt(h, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Tovik");
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);

    const CURLcode code = performWatched(h, sink, text ? nullptr : &watch, cancelled, &endedHere);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (endedHere == EndedHere::Cancelled)
        return failure(cancelledText(), static_cast<int>(status));
    if (code == CURLE_FILESIZE_EXCEEDED || sink.overCap)
        return failure(tooLargeText(cap), static_cast<int>(status));
    if (endedHere == EndedHere::Stalled)
        return failure(stalledText(), static_cast<int>(status));
    if (code != CURLE_OK)
        return failure(transferErrorText(code, QString::fromLocal8Bit(errorText), allowFtp), static_cast<int>(status));
    if (status < 200 || status > 299)
        return failure(statusErrorText(status), static_cast<int>(status));

    FetchResult r;
    r.ok = true;
    r.status = static_cast<int>(status);
    r.body = std::move(sink.body);
    const char* type = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        r.contentType = QString::fromLatin1(type);
    return r;
}

FetchResult CurlHttp::readLocalFile(const QString& url, qint64 cap) const
{
    // The shipped product site is read as a server; nothing outside the program folder
    // is, links and "../" included.
    const QUrl parsed(url);
    const QString host = parsed.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return failure(QStringLiteral("不能读取其他主机上的文件"));
    const QString file = QFileInfo(parsed.toLocalFile()).canonicalFilePath();
    const QString root = QFileInfo(folder_.root()).canonicalFilePath();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return failure(QStringLiteral("找不到文件"));
    if (root.isEmpty() || !file.startsWith(root + u'/'))
        return failure(QStringLiteral("不能读取程序文件夹以外的文件"));
    QFile f(file);
    if (f.size() > cap)
        return failure(tooLargeText(cap));
    if (!f.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("无法读取文件（%1）").arg(f.errorString()));
    FetchResult r;
    r.body = f.readAll();
    if (r.body.size() > cap)
        return failure(tooLargeText(cap));
    r.ok = true;
    return r;
}
