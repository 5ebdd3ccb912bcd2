#include "fetch/frm_down.h"
#include "platform/mpv/mpv_player.h"
#include "platform/mpv/play_list_fetch.h"
#include "platform/runtime/settings.h"
#include "platform/webengine/webengine_browser.h"
#include "platform/webengine/webengine_setup.h"
#include "shared/tool_main.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    ToolMain tool(argc, argv, Frm_down::toolIdentity(), prepareWebEngine);
    if (!tool.checkStart())
        return ToolMain::kRefused;
    // The report and the analyser may outlast a glance at the browser window: only the
    // exit question ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    ToolAdapters adapters = tool.adapters();
    adapters.makePlayer = mpvPlayerFactory(playListFetchOver(adapters.http));
    const QString site = tool.settings().get(Setting::SiteHost);
    adapters.makeBrowser = [site] { return std::make_unique<WebEngineBrowser>(site); };

    Frm_down window(tool.frame(), adapters);
    // The start runs in the event loop, so that the end of the session also ends a box it
    // shows (a missing keyword list); it writes the ver and run files itself.
    QTimer::singleShot(0, &window, &Frm_down::Form_Load);
    return tool.exec(window, false);
}
