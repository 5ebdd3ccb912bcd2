/*
 * Serves the files under a root folder over HTTP/1.1 on 127.0.0.1. Beside them are generated
 * routes: dropped connections, slow, short, cut or unannounced bodies, stalls, redirects, chosen
 * status codes and WAV tones. listen() binds and starts an accept thread, and each accepted
 * connection gets its own worker thread that reads one request head, logs it, answers and shuts
 * the socket down. The logs, the content types, the slow interval and the stopping flag are
 * guarded by mutex_. The wake_ condition and a pipe let stop() interrupt pausing workers and the
 * accept loop's poll.
 */
#include "tests/support/loopback/loopback_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <arpa/inet.h>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// readRequest refuses a request head larger than 64 KiB.
constexpr int kMaxHead = 64 * 1024;
constexpr auto kPollStep = std::chrono::milliseconds(100);
// 100 steps of 100 ms give a client 10 s of silent polls in all; polls that bring data are not
// counted.
constexpr int kReadPatience = 100;  // poll steps a client may take to send its request

// Loops because send may write less than asked; EINTR is retried. MSG_NOSIGNAL turns a closed peer
// into an error result instead of SIGPIPE. Returns false on an error or a zero-byte send.
bool sendAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool sendAll(int fd, const QByteArray& bytes) { return sendAll(fd, bytes.constData(), bytes.size()); }

// Every answer closes the connection, so a body without Content-Length ends where the stream ends.
QByteArray head(int status, const QByteArray& reason, const QList<QByteArray>& fields)
{
    QByteArray h = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    for (const QByteArray& f : fields)
        h += f + "\r\n";
    h += "Connection: close\r\n\r\n";
    return h;
}

// Filler bytes for the generated bodies.
QByteArray pattern(qsizetype size)
{
    QByteArray b(size, Qt::Uninitialized);
    // Byte i is the digit i mod 10; for example, size 12 gives "012345678901".
    for (qsizetype i = 0; i < size; ++i)
        b[i] = static_cast<char>('0' + i % 10);
    return b;
}

// Chosen by file suffix alone, ignoring case; entries from setContentType take precedence in
// sendFile.
QString defaultContentType(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("html") || ext == QLatin1String("htm"))
        return QStringLiteral("text/html");
    if (ext == QLatin1String("txt"))
        return QStringLiteral("text/plain");
    return QStringLiteral("application/octet-stream");
}

// An MMS command packet over TCP: a 16-byte header that starts with 1 and 0xB00BFACE
// (little-endian), then the command's own fields; its number is at byte 36.
constexpr int kMmsCommandAt = 36;

// Only the header's first 8 bytes are compared, so a packet is recognised as soon as they have
// arrived.
bool isMmsOverTcp(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArray::fromHex("01000000cefa0bb0"));
}

// The number after a route's prefix, -1 when there is none.
qint64 routeNumber(const QString& target, QLatin1String prefix)
{
    bool ok = false;
    // Takes the text up to the next '/'. For example, "/_redirect/3/a" with prefix "/_redirect/"
    // gives 3; non-numbers and negative numbers give -1.
    const qint64 n = target.mid(prefix.size()).section(u'/', 0, 0).toLongLong(&ok);
    return ok && n >= 0 ? n : -1;
}

// A longer tone request falls through to the file lookup.
constexpr qint64 kLongestTone = 600;  // seconds
constexpr int kWavRate = 8000;

// Appends the value's bytes in little-endian order, whatever the host's byte order.
template <class T>
void putLittleEndian(QByteArray& bytes, T value)
{
    char raw[sizeof value];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof value);
}

// The header of a mono 16-bit PCM WAV at kWavRate with `dataBytes` of samples.
QByteArray wavHeader(quint32 dataBytes)
{
    QByteArray wav = "RIFF";
    // The RIFF size is 36 + data bytes: the 44-byte header minus the 8 bytes of "RIFF" and this
    // field. 0xffffffff is kept as it is, because adding 36 would wrap around in quint32.
    putLittleEndian(wav, dataBytes == 0xffffffff ? dataBytes : quint32(36 + dataBytes));
    wav += "WAVEfmt ";
    putLittleEndian(wav, quint32(16));
    putLittleEndian(wav, quint16(1));  // PCM
    putLittleEndian(wav, quint16(1));  // mono
    putLittleEndian(wav, quint32(kWavRate));
    // Byte rate is 8000 samples × 2 bytes = 16000 for mono 16-bit samples; the block is 2 bytes
    // and each sample is 16 bits.
    putLittleEndian(wav, quint32(kWavRate * 2));
    putLittleEndian(wav, quint16(2));
    putLittleEndian(wav, quint16(16));
    wav += "data";
    putLittleEndian(wav, dataBytes);
    return wav;
}

// Samples first .. first + count - 1 of a sine tone.
void appendTone(QByteArray& wav, double pitch, qint64 first, qint64 count)
{
    // Sample i is 8000·sin(2π·pitch·i/8000), about a quarter of full 16-bit scale. Counting from
    // `first` keeps the phase continuous across chunks.
    for (qint64 i = first; i < first + count; ++i)
        putLittleEndian(wav, static_cast<qint16>(8000 * std::sin(2 * M_PI * pitch * static_cast<double>(i) / kWavRate)));
}

}  // namespace

LoopbackServer::LoopbackServer(QString root) : root_(std::move(root)) {}

LoopbackServer::~LoopbackServer() { stop(); }

bool LoopbackServer::listen(quint16 port, QString* error)
{
    // Reports the failing call with its errno text and closes any socket already made, so a failed
    // listen leaves no listening descriptor open.
    auto fail = [&](const char* what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        if (listenFd_ >= 0)
            ::close(listenFd_);
        listenFd_ = -1;
        return false;
    };
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0)
        return fail("socket");
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return fail("bind");
    if (::listen(listenFd_, 64) != 0)
        return fail("listen");
    // With port 0 the system chooses the port; reading it back makes url() give the real one.
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);

    // The read end sits in the accept loop's poll, and stop() writes one byte to the other end to
    // end that poll.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return fail("pipe");
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Cleared so that a listen after an earlier stop() does not find the old flag set.
        stopping_ = false;
    }
    acceptThread_ = std::thread([this] { acceptLoop(); });
    return true;
}

void LoopbackServer::stop()
{
    // Does nothing when no accept thread is running, so the destructor can call it after a failed
    // listen or after an earlier stop.
    if (!acceptThread_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The flag is set under the lock before notifying, so pausing workers wake and see it. The
        // pipe byte then ends the accept loop's poll.
        stopping_ = true;
    }
    wake_.notify_all();
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite_, &byte, 1);
    // Joining first means no worker can be added while the workers are shut down and reaped below.
    acceptThread_.join();
    // Unblocks workers that wait in a send to a client that no longer reads.
    for (const auto& w : workers_)
        ::shutdown(w->fd, SHUT_RDWR);
    // Joins every worker, finished or not, and closes its socket.
    reapWorkers(true);
    for (int* fd : {&listenFd_, &wakeRead_, &wakeWrite_}) {
        ::close(*fd);
        *fd = -1;
    }
}

QString LoopbackServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port_) + path;
}

QStringList LoopbackServer::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy taken under the lock, so callers can read it while workers keep appending.
    return requests_;
}

void LoopbackServer::clearRequests()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Content types and the slow interval are kept.
    requests_.clear();
    heads_.clear();
}

QStringList LoopbackServer::requestHeads() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return heads_;
}

void LoopbackServer::setContentType(const QString& path, const QString& type)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Keyed by the path relative to the root, as sendFile looks it up; a second call for the same
    // path replaces the type.
    contentTypes_.insert(path, type);
}

void LoopbackServer::setSlowInterval(std::chrono::milliseconds interval)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A /_slow/ request reads this once at its start, so a change only affects later requests.
    slowInterval_ = interval;
}

void LoopbackServer::acceptLoop()
{
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        // Waits without a timeout on the listening socket and the wake pipe; any error other than
        // EINTR ends the loop.
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        // Any event on the pipe ends the loop, even when a connection is also waiting.
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Finished workers are joined and closed at each new connection, so the list does not grow
        // with every connection served.
        reapWorkers(false);
        auto worker = std::make_unique<Worker>();
        Worker* w = worker.get();
        w->fd = fd;
        ++open_;
        // The worker only shuts its socket down; reapWorkers closes the descriptor after the join,
        // so its number cannot be reused while stop() may still shut it down.
        w->thread = std::thread([this, w] {
            serve(w->fd);
            ::shutdown(w->fd, SHUT_RDWR);
            --open_;
            // Set last, so reapWorkers joins only threads that have left serve().
            w->done = true;
        });
        workers_.push_back(std::move(worker));
    }
}

// Called only from the accept thread and from stop() after that thread is joined, so workers_ is
// used by one thread at a time.
void LoopbackServer::reapWorkers(bool all)
{
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (all || (*it)->done) {
            (*it)->thread.join();
            ::close((*it)->fd);
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

bool LoopbackServer::pause(std::chrono::milliseconds interval)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // wait_for returns the predicate's value, so the result is false once stopping_ is set, before
    // or during the wait, and true when the interval simply passed.
    return !wake_.wait_for(lock, interval, [this] { return stopping_; });
}

bool LoopbackServer::readRequest(int fd, QByteArray& head)
{
    char buf[4096];
    for (int waited = 0; waited < kReadPatience && !head.contains("\r\n\r\n");) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_)
                return false;
        }
        pollfd p{fd, POLLIN, 0};
        // Polling in 100 ms steps lets the loop recheck stopping_ between waits.
        const int ready = ::poll(&p, 1, static_cast<int>(kPollStep.count()));
        if (ready == 0) {
            ++waited;
            continue;
        }
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        // Zero means the client closed before finishing its head.
        if (n <= 0)
            return false;
        head.append(buf, n);
        if (head.size() > kMaxHead)
            return false;
        // An MMS packet has no blank line, so reading stops once the 2-byte command number at byte
        // 36 is in, which takes 38 bytes.
        if (isMmsOverTcp(head) && head.size() >= kMmsCommandAt + 2)
            return true;
    }
    // When patience runs out, a head still lacking its blank line is rejected.
    return head.contains("\r\n\r\n");
}

void LoopbackServer::serve(int fd)
{
    QByteArray request;
    if (!readRequest(fd, request))
        return;
    if (isMmsOverTcp(request)) {
        // The command is logged in hex in heads_ (command 1 gives "MMS/TCP 0x01"), and no answer
        // is sent.
        const int command = qFromLittleEndian<quint16>(request.constData() + kMmsCommandAt);
        std::lock_guard<std::mutex> lock(mutex_);
        heads_.append(QStringLiteral("MMS/TCP 0x%1").arg(command, 2, 16, QLatin1Char('0')));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The head is logged before any check, so malformed requests also appear in
        // requestHeads().
        heads_.append(QString::fromLatin1(request.left(request.indexOf("\r\n\r\n"))));
    }
    // The request line must split into exactly three parts on single spaces, as in "GET /a
    // HTTP/1.1".
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    if (line.size() != 3) {
        sendAll(fd, head(400, "Bad Request", {"Content-Length: 0"}));
        return;
    }
    const QString target = QString::fromLatin1(line[1]);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The target is logged as sent, with its query, for every well-formed request line,
        // including RTSP and methods other than GET.
        requests_.append(target);
    }
    if (line[2].startsWith("RTSP/")) {
        QByteArray answer = "RTSP/1.0 404 Not Found\r\n";
        // Splits on '\n' and trims away the '\r'; the CSeq name is matched in any case, and the
        // line is echoed so the client can pair the 404 with its request.
        for (const QByteArray& field : request.split('\n')) {
            if (field.trimmed().toLower().startsWith("cseq:"))
                answer += field.trimmed() + "\r\n";
        }
        sendAll(fd, answer + "\r\n");
        return;
    }
    // Checked after RTSP, so RTSP methods get the RTSP 404 rather than a 405.
    if (line[0] != "GET") {
        sendAll(fd, head(405, "Method Not Allowed", {"Content-Length: 0"}));
        return;
    }
    respond(fd, target);
}

void LoopbackServer::respond(int fd, const QString& target)
{
    using namespace std::chrono;
    auto starts = [&](const char* prefix) { return target.startsWith(QLatin1String(prefix)); };

    // Nothing is sent; the worker then shuts the connection down.
    if (target == QLatin1String("/_drop"))
        return;
    if (target == QLatin1String("/_live.wav")) {
        sendLiveWav(fd);
        return;
    }
    if (starts("/_tone/") && target.endsWith(QLatin1String(".wav"))) {
        // chopped(4) drops ".wav", so "/_tone/2.wav" asks for 2 seconds; a number out of range
        // falls through to the file lookup.
        const qint64 seconds = routeNumber(target.chopped(4), QLatin1String("/_tone/"));
        if (seconds >= 0 && seconds <= kLongestTone) {
            sendTone(fd, seconds);
            return;
        }
    }
    if (starts("/_status/")) {
        // The number is sent as the status with the reason "Status"; for example, "/_status/503"
        // answers "HTTP/1.1 503 Status" with the body "status 503\n".
        const qint64 code = routeNumber(target, QLatin1String("/_status/"));
        const QByteArray body = "status " + QByteArray::number(code) + '\n';
        sendAll(fd, head(static_cast<int>(code), "Status", {"Content-Length: " + QByteArray::number(body.size())}) + body);
        return;
    }
    if (starts("/_goto?")) {
        // "/_goto?" is 7 characters, and everything after it becomes the Location unchanged;
        // "/_goto?/a.txt" redirects to "/a.txt".
        const QByteArray location = target.mid(7).toLatin1();
        sendAll(fd, head(302, "Found", {"Location: " + location, "Content-Length: 0"}));
        return;
    }
    if (starts("/_redirect/")) {
        const qint64 k = routeNumber(target, QLatin1String("/_redirect/"));
        const QString rest = target.mid(11).section(u'/', 1);
        // Each hop lowers the count: "/_redirect/2/x.txt" goes to "/_redirect/1/x.txt", then to
        // "/x.txt".
        const QString next = k > 1 ? QStringLiteral("/_redirect/%1/%2").arg(k - 1).arg(rest) : u'/' + rest;
        sendAll(fd, head(302, "Found", {"Location: " + next.toLatin1(), "Content-Length: 0"}));
        return;
    }
    // A prefix with no valid number breaks out, and the target then goes to the file lookup
    // unchanged.
    for (const char* route : {"/_slow/", "/_short/", "/_bytes/", "/_stream/"}) {
        if (!starts(route))
            continue;
        const qint64 n = routeNumber(target, QLatin1String(route));
        if (n < 0)
            break;
        const QByteArray body = pattern(n);
        const QByteArray length = "Content-Length: " + QByteArray::number(n);
        if (starts("/_stream/")) {
            // No Content-Length is sent, so the client learns where the body ends only when the
            // connection closes.
            sendAll(fd, head(200, "OK", {"Content-Type: application/octet-stream"}) + body);
        } else if (starts("/_short/")) {
            // Announces n bytes but sends n/2; for example, 10 are announced and "01234" is sent.
            sendAll(fd, head(200, "OK", {length}) + body.left(n / 2));
        } else if (starts("/_bytes/")) {
            sendAll(fd, head(200, "OK", {length}) + body);
        } else {
            milliseconds interval;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                interval = slowInterval_;
            }
            if (!sendAll(fd, head(200, "OK", {length})))
                return;
            // One byte per interval; it stops early when the server stops or the client no longer
            // takes bytes.
            for (qint64 i = 0; i < n; ++i) {
                if (!pause(interval) || !sendAll(fd, body.constData() + i, 1))
                    return;
            }
        }
        return;
    }
    const struct {
        const char* route;
        Sending how;
    } routes[] = {{"/_stall/", Sending::Stall}, {"/_cut/", Sending::Cut}, {"/_whole/", Sending::Unannounced}};
    Sending how = Sending::Whole;
    qsizetype prefix = 0;
    for (const auto& r : routes) {
        if (starts(r.route)) {
            how = r.how;
            // Minus one keeps the leading '/': "/_cut/a.txt" becomes "/a.txt".
            prefix = static_cast<qsizetype>(qstrlen(r.route)) - 1;
        }
    }
    // The query is dropped and percent-encoded UTF-8 names are decoded, before sendFile splits the
    // path.
    const QString path = QString::fromUtf8(
        QByteArray::fromPercentEncoding(target.mid(prefix).section(u'?', 0, 0).toLatin1()));
    sendFile(fd, path, how);
}

void LoopbackServer::sendLiveWav(int fd)
{
    constexpr auto kStep = std::chrono::milliseconds(100);
    // 8000 / 5 = 1600 samples go out per 100 ms step, while 800 play, so the stream keeps ahead.
    constexpr int kStepSamples = kWavRate / 5;  // twice what plays in a step
    // A stream cannot know its sizes; streaming encoders write the largest number.
    QByteArray wav = wavHeader(0xffffffff);
    qint64 sample = 0;
    // 8000 samples, one second of sound.
    appendTone(wav, 440.0, sample, kWavRate);  // a second ahead, so that playing starts at once
    sample += kWavRate;
    if (!sendAll(fd, head(200, "OK", {"Content-Type: audio/wav"}) + wav))
        return;
    // Sends until the server stops or the client stops reading; there is no length, so the body
    // never ends on its own.
    while (pause(kStep)) {
        wav.clear();
        appendTone(wav, 440.0, sample, kStepSamples);
        sample += kStepSamples;
        if (!sendAll(fd, wav))
            return;
    }
}

void LoopbackServer::sendTone(int fd, qint64 seconds)
{
    // For example, 2 s gives 16000 samples, 32000 data bytes and a pitch of 240 Hz; 600 s gives
    // 9600000 bytes, which fits in quint32.
    const qint64 samples = seconds * kWavRate;
    QByteArray wav = wavHeader(static_cast<quint32>(samples * 2));
    appendTone(wav, 200.0 + 20.0 * static_cast<double>(seconds), 0, samples);
    sendAll(fd, head(200, "OK", {"Content-Type: audio/wav", "Content-Length: " + QByteArray::number(wav.size())}) + wav);
}

void LoopbackServer::sendFile(int fd, const QString& path, Sending how)
{
    // Empty segments are dropped, so "//a" names the same file as "/a".
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QFileInfo info(root_ + u'/' + parts.join(u'/'));
    // A folder is answered with its index.html.
    if (info.isDir())
        info = QFileInfo(info.filePath() + QStringLiteral("/index.html"));
    QFile file(info.filePath());
    // Decoding comes before this check, so a percent-encoded ".." segment is refused as well.
    if (parts.contains(QStringLiteral("..")) || !info.isFile() || !file.open(QIODevice::ReadOnly)) {
        const QByteArray body = "not found\n";
        sendAll(fd, head(404, "Not Found", {"Content-Length: " + QByteArray::number(body.size())}) + body);
        return;
    }
    const QByteArray bytes = file.readAll();
    // The relative path is the key that setContentType stores under.
    const QString relative = QDir(root_).relativeFilePath(info.filePath());
    QString type;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        type = contentTypes_.value(relative, defaultContentType(relative));
    }
    // Both send no Content-Length; Stall then keeps the connection open until the client closes it
    // or the server stops.
    if (how == Sending::Stall || how == Sending::Unannounced) {
        if (sendAll(fd, head(200, "OK", {"Content-Type: " + type.toLatin1()}) + bytes) && how == Sending::Stall)
            holdOpen(fd);
        return;
    }
    // Cut announces the full length but sends the first half; 11 bytes send 5.
    const QByteArray sent = how == Sending::Cut ? bytes.left(bytes.size() / 2) : bytes;
    sendAll(fd, head(200, "OK", {"Content-Type: " + type.toLatin1(), "Content-Length: " + QByteArray::number(bytes.size())}) +
                    sent);
}

void LoopbackServer::holdOpen(int fd)
{
    char buf[4096];
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_)
                return;
        }
        pollfd p{fd, POLLIN, 0};
        // Data from the client is read and discarded; a close (0) or an error ends the hold.
        if (::poll(&p, 1, static_cast<int>(kPollStep.count())) > 0 && ::recv(fd, buf, sizeof buf, 0) <= 0)
            return;
    }
}
