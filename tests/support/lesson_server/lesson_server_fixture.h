#pragma once
// A lesson server for tests: the lesson tree written into a temporary folder and served
// on the loopback; tests may write further files into it.

#include "tests/support/loopback/loopback_server.h"

#include <QTemporaryDir>

class LessonServerFixture {
public:
    LessonServerFixture();

    // "http://127.0.0.1:<port>/": the host base address that "tovikhost/" follows.
    QString host() const { return server_.url(); }
    QString serverBase() const { return host() + QStringLiteral("tovikhost/"); }

    void writeFile(const QString& path, const QByteArray& bytes);
    void writeGbk(const QString& path, const QString& text);

    QStringList requests() const { return server_.requests(); }
    // The connections still open (one held by "_stall/" counts until its client closes it).
    int openConnections() const { return server_.openConnections(); }

private:
    QTemporaryDir dir_;
    LoopbackServer server_;
};
