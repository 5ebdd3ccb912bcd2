#include "frm_updata.h"
#include "runtime/termination_signals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Upgrix"));
    quitOnTerminationSignals(app);
    Frm_updata window;
    window.show();
    return app.exec();
}
