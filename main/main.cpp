#include "main/window/frm_netplay.h"
#include "main/window/program_start.h"
#include "platform/background_work.h"
#include "platform/clock.h"
#include "platform/curl/curl_http.h"
#include "platform/espeak/espeak_voice_engine.h"
#include "platform/mpv/play_list_fetch.h"
#include "platform/mpv/player_library.h"
#include "platform/random.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/start_marks.h"
#include "platform/runtime/termination_signals.h"
#include "platform/shell/desktop_shell.h"
#include "platform/sphinx/sphinx_recognizer.h"
#include "platform/webengine/webengine_browser.h"
#include "platform/webengine/webengine_setup.h"
#include "platform/widgets/qt_dialogs.h"
#include "platform/widgets/toolkit_texts.h"

#include <QApplication>
#include <QTimer>
#include <clocale>

int main(int argc, char** argv)
{
    prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovik"));
    loadChineseToolkitTexts(app);
    // libmpv works only with the C number format; the application object has just set
    // the user's.
    std::setlocale(LC_NUMERIC, "C");
    quitOnTerminationSignals(app);
    // The program ends by its own paths only: a closed message box is no end, and the
    // window hidden to the tray is still the program.
    app.setQuitOnLastWindowClosed(false);

    const ProgramFolder folder = ProgramFolder::ofApplication();
    const Settings settings = Settings::load(folder);
    QtDialogs dialogs(Frm_netplay::programTitle());
    DesktopShell shell;
    CurlHttp http(folder);
    // After the fetcher, so that it ends first; its work ends with the transfers.
    ThreadWork background;
    SystemClock clock;
    ClockSeededRandom random;
    EspeakVoiceEngine voices;
    // The voices are listed while the browser starts; the window's load takes them.
    voices.startInBackground();

    MainAdapters adapters{voices, http, dialogs, shell, clock, random, settings, background, folder};
    adapters.makeRecognizer = [&settings] {
        return std::make_unique<SphinxRecognizer>(SphinxOptions::fromSettings(settings));
    };
    // The player's library loads behind the browser's first page.
    PlayerLibrary players;
    TovikProgram program({players.factory(playListFetchOver(http)),
                          [&settings, &players] {
                              auto browser = std::make_unique<WebEngineBrowser>(settings.get(Setting::HomePage));
                              QObject::connect(browser.get(), &IBrowser::navigateComplete, browser.get(),
                                               [] { startMark("page"); });
                              players.loadBehind(*browser);
                              return browser;
                          },
                          adapters});
    // The transfers still running end with the loop, so that no worker keeps the process
    // (and its lock) alive.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&http] { http.endTransfers(); });
    QTimer::singleShot(0, &app, [&program] {
        program.Main();
        if (program.window())
            startMarkOnFirstPaint(program.window(), "window");
    });
    return app.exec();
}
