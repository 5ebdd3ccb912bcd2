#include "players/frm_shaper.h"

ToolIdentity frm_shaper::toolIdentity()
{
    return {QStringLiteral("Telvora"), 101, QStringLiteral("<Telvora>程序必须在Tovik.exe主程序位置运行！")};
}

frm_shaper::frm_shaper(ToolFrame& frame, IDialogs& dialogs, QWidget* parent) : ToolWindow(frame, dialogs, parent)
{
    resize(640, 480);
}
