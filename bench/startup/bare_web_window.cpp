// The reference of Tovik's start: an application with a window holding one browser view
// that loads the page named on the command line, marking its first paint and the page loaded as Tovik does.
// With --software it draws the page in software as Tovik does; without, on Qt's default path.
//
//   bare_web_window [--software] <page>
#include "platform/runtime/start_marks.h"

#include <QApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cstring>

int main(int argc, char** argv)
{
    int next = 1;
    const bool software = next < argc && std::strcmp(argv[next], "--software") == 0;
    if (software)
        ++next;
    if (next >= argc)
        return 2;
    const char* page = argv[next];
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QWebEngineView(&window);
    layout->addWidget(view);
    QObject::connect(view, &QWebEngineView::loadFinished, view, [] { startMark("page"); });
    view->load(QUrl::fromLocalFile(QString::fromLocal8Bit(page)));
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    startMarkOnFirstPaint(&window, "window");
    window.show();
    return app.exec();
}
