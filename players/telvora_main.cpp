#include "players/frm_shaper.h"
#include "shared/tool_main.h"

int main(int argc, char** argv)
{
    ToolMain tool(argc, argv, frm_shaper::toolIdentity());
    if (!tool.checkStart())
        return ToolMain::kRefused;
    frm_shaper window(tool.frame(), tool.adapters());
    return tool.exec(window);
}
