#include "players/frm_vedio.h"

ToolIdentity Frm_vedio::toolIdentity()
{
    return {QStringLiteral("Vistora"), 101, QStringLiteral("<Vistora>必须在Tovik.exe主程序位置运行！")};
}

Frm_vedio::Frm_vedio(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent)
    : ToolWindow(frame, adapters.dialogs, parent)
{
    resize(640, 480);
}
