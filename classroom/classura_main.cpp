#include "classroom/frm_wave.h"
#include "platform/mpv/play_list_fetch.h"
#include "platform/mpv/player_library.h"
#include "platform/runtime/settings.h"
#include "platform/webengine/webengine_browser.h"
#include "platform/webengine/webengine_setup.h"
#include "shared/tool_main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ToolMain tool(argc, argv, Frm_wave::toolIdentity(), prepareWebEngine);
    if (!tool.checkStart())
        return ToolMain::kRefused;
    // Hidden by its own menu, the window is still the program: only the exit question ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    ToolAdapters adapters = tool.adapters();
    // The player's library loads behind the browser's first page.
    PlayerLibrary players;
    adapters.makePlayer = players.factory(playListFetchOver(adapters.http));
    const QString home = tool.settings().get(Setting::HomePage);
    adapters.makeBrowser = [home, &players] {
        auto browser = std::make_unique<WebEngineBrowser>(home);
        players.loadBehind(*browser);
        return browser;
    };

    Frm_wave window(tool.frame(), adapters);
    return tool.exec(window, window.Form_Load());
}
