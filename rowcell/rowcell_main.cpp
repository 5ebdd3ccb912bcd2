/*
 * Starts Rowcell, whose window gets dialogs titled with the program title and a clock-seeded
 * random source.
 */
#include "platform/random.h"
#include "platform/runtime/termination_signals.h"
#include "platform/widgets/qt_dialogs.h"
#include "platform/widgets/toolkit_texts.h"
#include "rowcell/form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rowcell"));
    loadChineseToolkitTexts(app);
    quitOnTerminationSignals(app);
    QtDialogs dialogs(Form1::programTitle());
    ClockSeededRandom random;
    // Declared after dialogs and random, which it holds by reference, so both outlive it.
    Form1 window(dialogs, random);
    window.show();
    return app.exec();
}
