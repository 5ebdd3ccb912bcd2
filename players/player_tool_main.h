#pragma once
// The entry of both players: the tool's start with a player factory whose play lists are
// fetched as the tool fetches. The player library loads while the window shows; when it
// cannot be had, that is reported and the tool ends.

#include "platform/mpv/play_list_fetch.h"
#include "platform/mpv/player_library.h"
#include "platform/runtime/vb_error.h"
#include "players/window_player.h"
#include "shared/error_reporter.h"
#include "shared/tool_main.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

template <class Window>
int runPlayerTool(int& argc, char** argv)
{
    ToolMain tool(argc, argv, Window::toolIdentity());
    if (!tool.checkStart())
        return ToolMain::kRefused;
    ToolAdapters adapters = tool.adapters();
    PlayerLibrary players;
    adapters.makePlayer = endingWithoutPlayer(players.factory(playListFetchOver(adapters.http)), tool.dialogs(),
                                              [] { QCoreApplication::exit(ToolMain::kRefused); });
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(tool.frame(), adapters);
    } catch (const vb::VbError& e) {
        ErrorReporter(tool.dialogs(), {}).report(1, e, QString());
        return ToolMain::kRefused;
    }
    // The player loads as soon as the window is shown.
    QTimer::singleShot(0, [&players] { players.load(); });
    return tool.exec(*window, window->Form_Load());
}
