#include "frm_vedio.h"
#include "runtime/termination_signals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistora"));
    quitOnTerminationSignals(app);
    Frm_vedio window;
    window.show();
    return app.exec();
}
