#include "frm_shaper.h"
#include "runtime/termination_signals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Telvora"));
    quitOnTerminationSignals(app);
    frm_shaper window;
    window.show();
    return app.exec();
}
