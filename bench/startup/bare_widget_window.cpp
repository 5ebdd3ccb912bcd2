// The reference of the players' start: an application that shows one empty window.
#include "platform/runtime/start_marks.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    startMarkOnFirstPaint(&window, "window");
    window.show();
    return app.exec();
}
