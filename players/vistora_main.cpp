#include "players/frm_vedio.h"
#include "shared/tool_main.h"

int main(int argc, char** argv)
{
    ToolMain tool(argc, argv, Frm_vedio::toolIdentity());
    if (!tool.checkStart())
        return ToolMain::kRefused;
    Frm_vedio window(tool.frame(), tool.adapters());
    return tool.exec(window);
}
