#include "fetch/frm_down.h"

ToolIdentity Frm_down::toolIdentity()
{
    return {QStringLiteral("Fetchora"), 104, QStringLiteral("Fetchora程序必须在Tovik.exe主程序位置运行！")};
}

Frm_down::Frm_down(ToolFrame& frame, IDialogs& dialogs, QWidget* parent) : ToolWindow(frame, dialogs, parent)
{
    resize(640, 480);
}
