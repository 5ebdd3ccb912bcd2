#pragma once
// An update server for tests: its tree written into a temporary folder and served on the
// loopback. It holds the tool list "toviktool/toviktool0.txt", the version files
// "toviktool/upver.txt" and "toviktool/tovikver.txt", the main program
// "toviktool/toviknew.exe", the updater "toviktool/tovikup.exe" and the four tools, each
// program with its ".sig" made with the server's own publisher key.

#include "tests/support/loopback/loopback_server.h"
#include "tests/support/signing/test_signing.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class UpdateServerFixture {
public:
    // The tools the default list names, with the versions the server offers.
    struct Tool {
        const char* caption;
        int version;
    };
    static constexpr Tool kTools[] = {{"Fetchora", 105}, {"Classura", 107}, {"Telvora", 102}, {"Vistora", 102}};
    static constexpr int kMainVersion = 590;
    static constexpr int kUpdaterVersion = 104;

    UpdateServerFixture();

    // "http://127.0.0.1:<port>/", the base address the programs put "toviktool/..." after.
    QString host() const { return server_.url(); }
    // The same tree from a server that sends each file's headers and then nothing, holding
    // the connection open until the client ends it.
    QString stalledHost() const { return server_.url(QStringLiteral("_stall/")); }
    int openConnections() const { return server_.openConnections(); }
    // The value of the publisher key setting that accepts this server's programs.
    QString publisherKey() const { return QString::fromLatin1(keys_.publicPem); }
    const TestKeyPair& keys() const { return keys_; }

    // One block of a tool list: address "toviktool/<file>".
    static QString block(const QString& caption, const QString& version, const QString& file);
    // The default list: the four tools, each as "<caption>.exe".
    static QString defaultToolList();
    // The bytes the server offers for a program: recognisable and long enough.
    static QByteArray programBytes(const QString& name, int version);

    void writeToolList(const QString& text);  // in GBK
    void writeFile(const QString& path, const QByteArray& bytes);
    void removeFile(const QString& path);
    // A program and its valid signature.
    void publish(const QString& path, const QByteArray& program);
    // A program whose ".sig" signs other bytes.
    void publishWithBadSignature(const QString& path, const QByteArray& program);
    // A program without a ".sig".
    void publishUnsigned(const QString& path, const QByteArray& program);

    // Request targets so far ("/toviktool/Fetchora.exe", ...).
    QStringList requests() const { return server_.requests(); }
    void clearRequests() { server_.clearRequests(); }
    bool requested(const QString& path) const;

    void stop() { server_.stop(); }

private:
    QString local(const QString& path) const;

    QTemporaryDir dir_;
    TestKeyPair keys_;
    LoopbackServer server_;
};
