// The reference of Tovik's start: an application with a window holding one browser view
// that loads the page named on the command line, marking its first paint and the page loaded as Tovik does.
#include "platform/runtime/start_marks.h"

#include <QApplication>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QWebEngineView(&window);
    layout->addWidget(view);
    QObject::connect(view, &QWebEngineView::loadFinished, view, [] { startMark("page"); });
    view->load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    startMarkOnFirstPaint(&window, "window");
    window.show();
    return app.exec();
}
