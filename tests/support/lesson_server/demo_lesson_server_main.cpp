// tovik_demo_lesson_server [port]: writes the lesson tree into a temporary folder and
// serves it on 127.0.0.1 (port 8765 unless given: lesson server 2 of the programs' default
// settings) until it is interrupted; the folder is removed then.
#include "tests/support/lesson_server/lesson_tree.h"
#include "tests/support/loopback/end_signals.h"
#include "tests/support/loopback/loopback_server.h"

#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (argc > 2) {
        err << "usage: tovik_demo_lesson_server [port]\n";
        return 2;
    }
    bool ok = true;
    const uint port = argc == 2 ? QString::fromLocal8Bit(argv[1]).toUInt(&ok) : 8765;
    if (!ok || port > 65535) {
        err << "bad port: " << argv[1] << '\n';
        return 2;
    }

    EndSignals endSignals;  // before the serving threads start

    QTemporaryDir tree;
    if (!tree.isValid()) {
        err << "cannot make a temporary folder\n";
        return 1;
    }
    LoopbackServer server(tree.path());
    QString error;
    if (!server.listen(static_cast<quint16>(port), &error)) {
        err << "cannot listen on 127.0.0.1:" << port << ": " << error << '\n';
        return 1;
    }
    if (!lessontree::write(tree.path(), server.url())) {
        err << "cannot write the lesson tree into " << tree.path() << '\n';
        return 1;
    }
    out << "serving " << tree.path() << " at " << server.url() << " (lesson server " << server.url()
        << "tovikhost/; Ctrl+C ends)" << Qt::endl;
    endSignals.wait();
    server.stop();
    return 0;
}
