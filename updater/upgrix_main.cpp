#include "platform/curl/curl_http.h"
#include "platform/shell/desktop_shell.h"
#include "updater/frm_updata.h"
#include "platform/signature/program_signature.h"
#include "shared/tool_main.h"

int main(int argc, char** argv)
{
    ToolMain tool(argc, argv, Frm_updata::toolIdentity());
    if (!tool.checkStart())
        return ToolMain::kRefused;
    CurlHttp http(tool.folder());
    DesktopShell shell;
    ProgramSignatureCheck signature(http, tool.settings());
    Frm_updata window(tool.frame(), tool.dialogs(), {http, shell, signature, tool.settings()});
    return tool.exec(window, window.Form_Load());
}
