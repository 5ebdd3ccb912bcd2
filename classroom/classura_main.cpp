#include "classroom/frm_wave.h"
#include "platform/mpv/play_list_fetch.h"
#include "platform/mpv/player_library.h"
#include "platform/runtime/settings.h"
#include "platform/webengine/webengine_browser.h"
#include "platform/webengine/webengine_setup.h"
#include "shared/tool_main.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    ToolMain tool(argc, argv, Frm_wave::toolIdentity(), prepareWebEngine);
    if (!tool.checkStart())
        return ToolMain::kRefused;
    // Hidden by its own menu, the window is still the program: only the exit question ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    ToolAdapters adapters = tool.adapters();
    // The player's library loads behind the window: once a page is in (loading it would hold
    // a starting browser up), when the player is first asked for something, and after 1.5 s
    // at the latest.
    PlayerLibrary players;
    QTimer::singleShot(1500, [&players] { players.load(); });
    adapters.makePlayer = players.factory(playListFetchOver(adapters.http));
    const QString home = tool.settings().get(Setting::HomePage);
    adapters.makeBrowser = [home, &players] {
        auto browser = std::make_unique<WebEngineBrowser>(home);
        QObject::connect(browser.get(), &IBrowser::navigateComplete, browser.get(), [&players] { players.load(); });
        return browser;
    };

    Frm_wave window(tool.frame(), adapters);
    return tool.exec(window, window.Form_Load());
}
