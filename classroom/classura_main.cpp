#include "frm_wave.h"
#include "runtime/termination_signals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Classura"));
    quitOnTerminationSignals(app);
    Frm_wave window;
    window.show();
    return app.exec();
}
