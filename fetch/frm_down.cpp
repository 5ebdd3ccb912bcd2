#include "fetch/frm_down.h"

ToolIdentity Frm_down::toolIdentity()
{
    return {QStringLiteral("Fetchora"), 104, QStringLiteral("Fetchora程序必须在Tovik.exe主程序位置运行！")};
}

Frm_down::Frm_down(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent)
    : ToolWindow(frame, adapters.dialogs, parent)
{
    resize(640, 480);
}
