#include "main/follow/transport_control.h"

#include "main/follow/player_stop.h"
#include "main/program/context.h"
#include "platform/widgets/image_list.h"

#include <QToolButton>

TransportControl::TransportControl(MainContext& m) : m_(m) {}

void TransportControl::net_stop_play(int kind) { ::net_stop_play(m_.g, m_.player, kind); }

void TransportControl::showRecordFace()
{
    MainControls& ui = m_.ui;
    m_.f.waveTOOL_mode = 0;
    QToolButton* buttons[] = {ui.Cmd_pre, ui.Cmd_next, ui.Cmd_savepara, ui.Cmd_deletepara, ui.Cmd_insertpara,
                              ui.Cmd_setpara};
    const int pictures[] = {picture::PreviousRecord, picture::NextRecord, picture::SaveBreakpoints,
                            picture::ClearBreakpoints, picture::InsertBreakpoint, picture::SetBreakpoint};
    const char* tips[] = {"上一记录", "下一记录", "保存断点", "清除断点", "插入断点", "设置断点"};
    for (int i = 0; i < 6; ++i)
        setPicture(buttons[i], pictures[i]);
    for (int i = 0; i < 6; ++i)
        buttons[i]->setToolTip(QString::fromUtf8(tips[i]));
}

void TransportControl::setBreakpointButtons(bool on)
{
    m_.f.paraBTN_ON = on;
    const MainControls& ui = m_.ui;
    for (QToolButton* b : {ui.Cmd_savepara, ui.Cmd_setpara, ui.Cmd_deletepara, ui.Cmd_insertpara})
        b->setEnabled(on && breakpointCommands_);
}
