#include "fetch/frm_down.h"
#include "shared/tool_main.h"

int main(int argc, char** argv)
{
    ToolMain tool(argc, argv, Frm_down::toolIdentity());
    if (!tool.checkStart())
        return ToolMain::kRefused;
    Frm_down window(tool.frame(), tool.adapters());
    return tool.exec(window);
}
