/*
 * Starts the updater: returns kRefused when the start checks fail, otherwise runs the window with
 * Form_Load's result.
 */
#include "shared/tool_main.h"
#include "updater/frm_updata.h"

int main(int argc, char** argv)
{
    ToolMain tool(argc, argv, Frm_updata::toolIdentity());
    if (!tool.checkStart())
        return ToolMain::kRefused;
    Frm_updata window(tool.frame(), tool.adapters());
    return tool.exec(window, window.Form_Load());
}
