#include "form1.h"
#include "qt_dialogs.h"
#include "random.h"
#include "runtime/termination_signals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rowcell"));
    quitOnTerminationSignals(app);
    QtDialogs dialogs(Form1::programTitle());
    ClockSeededRandom random;
    Form1 window(dialogs, random);
    window.show();
    return app.exec();
}
