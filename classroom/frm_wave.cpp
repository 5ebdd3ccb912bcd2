#include "classroom/frm_wave.h"

ToolIdentity Frm_wave::toolIdentity()
{
    return {QStringLiteral("Classura"), 106, QStringLiteral("Classura程序必须在Tovik.exe主程序位置运行！")};
}

Frm_wave::Frm_wave(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent)
    : ToolWindow(frame, adapters.dialogs, parent)
{
    resize(640, 480);
}
