#include "frm_netplay.h"
#include "runtime/termination_signals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovik"));
    quitOnTerminationSignals(app);
    Frm_netplay window;
    window.show();
    return app.exec();
}
