#include "fetch/frm_down.h"
#include "platform/dialogs.h"
#include "platform/mpv/play_list_fetch.h"
#include "platform/mpv/player_library.h"
#include "platform/runtime/settings.h"
#include "platform/webengine/webengine_browser.h"
#include "platform/webengine/webengine_setup.h"
#include "shared/error_reporter.h"
#include "shared/player_errors.h"
#include "shared/tool_main.h"

#include <QApplication>
#include <QTimer>

namespace {

// The report's players. Once the library is known to be missing there are none, and playing
// a row says so (error 429); a player made while it still loaded says so when it fails.
PlayerFactory reportPlayers(PlayerFactory library, IDialogs& dialogs)
{
    return [library = std::move(library), &dialogs](PlayerPanels panels, QString* why) {
        std::unique_ptr<IPlayer> player = library(panels, why);
        if (player) {
            whenPlayerArrives(*player, player.get(), [] {}, [&dialogs](const QString& reason) {
                ErrorReporter(dialogs, {}).report(1, noPlayer(reason), QString());
            });
        }
        return player;
    };
}

}  // namespace

int main(int argc, char** argv)
{
    ToolMain tool(argc, argv, Frm_down::toolIdentity(), prepareWebEngine);
    if (!tool.checkStart())
        return ToolMain::kRefused;
    // The report and the analyser may outlast a glance at the browser window: only the
    // exit question ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    ToolAdapters adapters = tool.adapters();
    // The player's library loads behind the browser's first page.
    PlayerLibrary players;
    adapters.makePlayer = reportPlayers(players.factory(playListFetchOver(adapters.http)), tool.dialogs());
    const QString site = tool.settings().get(Setting::SiteHost);
    adapters.makeBrowser = [site, &players] {
        auto browser = std::make_unique<WebEngineBrowser>(site);
        players.loadBehind(*browser);
        return browser;
    };

    Frm_down window(tool.frame(), adapters);
    // The start runs in the event loop, so that the end of the session also ends a box it
    // shows (a missing keyword list); it writes the ver and run files itself.
    QTimer::singleShot(0, &window, &Frm_down::Form_Load);
    return tool.exec(window, false);
}
