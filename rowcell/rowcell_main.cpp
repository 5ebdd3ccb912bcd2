#include "form1.h"
#include "runtime/termination_signals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rowcell"));
    quitOnTerminationSignals(app);
    Form1 window;
    window.show();
    return app.exec();
}
