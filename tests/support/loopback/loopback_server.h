#pragma once
// A small HTTP server on 127.0.0.1 for tests and for trying the programs by hand. It
// serves the files below a folder on a thread of its own, so it answers while the
// test's thread waits inside a synchronous fetch.
//
// Addresses:
//   /<path>               the file below the folder (a folder gives its index.html), else 404
//   /_status/<code>       that status, with a short body
//   /_drop                the connection is closed without an answer
//   /_slow/<n>            n bytes announced, one sent every slow interval
//   /_short/<n>           n bytes announced, half of them sent, then the connection closes
//   /_bytes/<n>           n bytes with a Content-Length
//   /_stream/<n>          n bytes without a Content-Length, ended by closing
//   /_live.wav            an endless WAV tone (8 kHz, mono, 16-bit) without a Content-Length,
//                         sent a little ahead and then at twice the speed it plays, for as
//                         long as the client reads and the server runs
//   /_cut/<path>          the file below the folder with its Content-Length, but only its
//                         first half sent before the connection closes (a server gone)
//   /_whole/<path>        the file below the folder whole, without a Content-Length: the
//                         connection closes after it, as a server that streams its answers
//   /_stall/<path>        the file below the folder without a Content-Length, and then
//                         nothing more: the connection stays open until the client
//                         closes it or the server stops, so the load never ends
//   /_tone/<n>.wav        a WAV tone of n seconds (at most 600) with its Content-Length, whose
//                         pitch rises with n (200 + 20 n Hz), for play lists tried by hand
//   /_redirect/<k>/<path> k redirects in a row, the last one to /<path>
//   /_goto?<address>      one redirect to the address as written
//
// Two other protocols get as far as their first request, which is recorded: an RTSP
// request is answered "404 Not Found" in RTSP, and a connection that opens an MMS session
// over TCP (its first command packet) is closed.

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

class LoopbackServer {
public:
    explicit LoopbackServer(QString root);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Listens on 127.0.0.1:port (0 picks a free port) and starts serving.
    bool listen(quint16 port = 0, QString* error = nullptr);
    // Stops serving; connections in progress are cut. The destructor stops too.
    void stop();

    quint16 port() const { return port_; }
    // "http://127.0.0.1:<port>/" followed by the path.
    QString url(const QString& path = QString()) const;

    // The request target of every request so far ("/a/b.txt", "/_drop"), in order.
    QStringList requests() const;
    void clearRequests();
    // The head of every request so far, in order: its first line and header lines joined by
    // CR LF ("GET /x HTTP/1.1\r\nUser-Agent: ..."), or "MMS/TCP <command>" for an MMS command
    // packet over TCP (the command number in hexadecimal, "MMS/TCP 0x01").
    QStringList requestHeads() const;

    // The connections accepted and not yet done with: one held open (/_stall) counts
    // until its client closes it or the server stops.
    int openConnections() const { return open_.load(); }

    // The Content-Type sent for a file ("a/b.html"); by default it follows the extension
    // and names no charset.
    void setContentType(const QString& path, const QString& type);
    // Time between the bytes of /_slow (200 ms unless set).
    void setSlowInterval(std::chrono::milliseconds interval);

private:
    struct Worker {
        std::thread thread;
        int fd = -1;  // closed when the worker is reaped, so stop() may still cut it
        std::atomic<bool> done{false};
    };

    void acceptLoop();
    void serve(int fd);
    bool readRequest(int fd, QByteArray& head);
    void respond(int fd, const QString& target);
    // How much of a file goes out: all of it, its first half (/_cut), all of it without a
    // length (/_whole), or that and then nothing more (/_stall).
    enum class Sending { Whole, Cut, Unannounced, Stall };
    void sendFile(int fd, const QString& path, Sending how);
    void sendLiveWav(int fd);
    void holdOpen(int fd);
    void sendTone(int fd, qint64 seconds);
    bool pause(std::chrono::milliseconds interval);
    void reapWorkers(bool all);

    QString root_;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    quint16 port_ = 0;
    std::thread acceptThread_;
    std::list<std::unique_ptr<Worker>> workers_;  // touched by the accept thread and stop()
    std::atomic<int> open_{0};

    mutable std::mutex mutex_;  // guards the members below
    std::condition_variable wake_;
    bool stopping_ = false;
    QStringList requests_;
    QStringList heads_;
    QHash<QString, QString> contentTypes_;
    std::chrono::milliseconds slowInterval_{200};
};
