#pragma once
// The entry of both players: the tool's start with an mpv player factory whose play lists
// are fetched as the tool fetches; a player that cannot be made is reported and ends the
// start, with no handshake file written.

#include "platform/mpv/mpv_player.h"
#include "platform/runtime/vb_error.h"
#include "shared/error_reporter.h"
#include "shared/tool_main.h"

#include <memory>

template <class Window>
int runPlayerTool(int& argc, char** argv)
{
    ToolMain tool(argc, argv, Window::toolIdentity());
    if (!tool.checkStart())
        return ToolMain::kRefused;
    ToolAdapters adapters = tool.adapters();
    adapters.makePlayer = mpvPlayerFactory(playListFetchOver(adapters.http));
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(tool.frame(), adapters);
    } catch (const vb::VbError& e) {
        ErrorReporter(tool.dialogs(), {}).report(1, e, QString());
        return ToolMain::kRefused;
    }
    return tool.exec(*window, window->Form_Load());
}
