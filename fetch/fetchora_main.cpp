#include "frm_down.h"
#include "runtime/termination_signals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fetchora"));
    quitOnTerminationSignals(app);
    Frm_down window;
    window.show();
    return app.exec();
}
