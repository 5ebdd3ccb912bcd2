#include "players/frm_shaper.h"

ToolIdentity frm_shaper::toolIdentity()
{
    return {QStringLiteral("Telvora"), 101, QStringLiteral("<Telvora>程序必须在Tovik.exe主程序位置运行！")};
}

frm_shaper::frm_shaper(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent)
    : ToolWindow(frame, adapters.dialogs, parent)
{
    resize(640, 480);
}
