// tovik_demo_server <folder> [port]: serves a folder on 127.0.0.1 (port 8765 unless
// given, the default update server address of the programs) until it is interrupted.
#include "tests/support/loopback/end_signals.h"
#include "tests/support/loopback/loopback_server.h"

#include <QDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (argc < 2 || argc > 3) {
        err << "usage: tovik_demo_server <folder> [port]\n";
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir(folder).exists()) {
        err << "no such folder: " << folder << '\n';
        return 2;
    }
    bool ok = true;
    const uint port = argc == 3 ? QString::fromLocal8Bit(argv[2]).toUInt(&ok) : 8765;
    if (!ok || port > 65535) {
        err << "bad port: " << argv[2] << '\n';
        return 2;
    }

    EndSignals endSignals;  // before the serving threads start

    LoopbackServer server(folder);
    QString error;
    if (!server.listen(static_cast<quint16>(port), &error)) {
        err << "cannot listen on 127.0.0.1:" << port << ": " << error << '\n';
        return 1;
    }
    out << "serving " << folder << " at " << server.url() << " (Ctrl+C ends)" << Qt::endl;
    endSignals.wait();
    server.stop();
    return 0;
}
