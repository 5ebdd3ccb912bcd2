#include "platform/webengine/webengine_setup.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <unistd.h>

void prepareWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The page is drawn in software into the view like any other widget. With OpenGL the
    // view is a texture, and Qt then composes the whole window with OpenGL on every flush,
    // however small the change: a lesson's moving marker cost a second of CPU a minute.
    // QT_QUICK_BACKEND still chooses another way.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine guesses the code page of a page that names none, led by its language.
    // Under another desktop language it takes a GBK page with little Chinese in it (a
    // Chinese title over English text) for a Western one, so it is told the users'.
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--lang"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --lang=zh-CN").trimmed());
    // The engine sets this variable (for the graphics driver) when its first page is made,
    // while speech and transfers already run on threads of their own and read the
    // environment. A new variable there grows the environment and frees the table those
    // reads go through, and the program crashed at start now and then. Set now, while
    // there is one thread, the engine's setting only replaces a value in place.
    qputenv("force_s3tc_enable", "true");
}
