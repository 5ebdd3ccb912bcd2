#include "classroom/frm_wave.h"
#include "shared/tool_main.h"

int main(int argc, char** argv)
{
    ToolMain tool(argc, argv, Frm_wave::toolIdentity());
    if (!tool.checkStart())
        return ToolMain::kRefused;
    Frm_wave window(tool.frame(), tool.adapters());
    return tool.exec(window);
}
