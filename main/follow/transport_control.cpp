/*
 * Implements Transport for the main window. Each face is a table of six pictures and six tooltips
 * in button order, painted by showFace after waveTOOL_mode records which face is up. The stop is
 * the shared net_stop_play on the globals and the player, and setBreakpointButtons keeps
 * paraBTN_ON in step with the four buttons it enables.
 */
#include "main/follow/transport_control.h"

#include "main/follow/player_stop.h"
#include "main/program/context.h"
#include "platform/widgets/image_list.h"

#include <QToolButton>

namespace {

// Entry i belongs to the i-th button in showFace's order.
struct Face {
    int pictures[6];
    const char* tips[6];
};

// Cmd_pre, Cmd_next, Cmd_savepara, Cmd_deletepara, Cmd_insertpara, Cmd_setpara.
constexpr Face kRecordFace{{picture::PreviousRecord, picture::NextRecord, picture::SaveBreakpoints,
                            picture::ClearBreakpoints, picture::InsertBreakpoint, picture::SetBreakpoint},
                           {"上一记录", "下一记录", "保存断点", "清除断点", "插入断点", "设置断点"}};
constexpr Face kMarkFace{{picture::MarkSection, picture::MarkStartPoint, picture::MarkPosition,
                          picture::NewWordMark, picture::WrongWordMark, picture::NoteMark},
                         {"记录当前复读区", "记录当前开始点", "记录当前播放位置", "生词标记", "错词标记", "注析标记"}};

void showFace(const MainControls& ui, const Face& face)
{
    QToolButton* buttons[] = {ui.Cmd_pre, ui.Cmd_next, ui.Cmd_savepara, ui.Cmd_deletepara, ui.Cmd_insertpara,
                              ui.Cmd_setpara};
    for (int i = 0; i < 6; ++i)
        setPicture(buttons[i], face.pictures[i]);
    for (int i = 0; i < 6; ++i)
        buttons[i]->setToolTip(QString::fromUtf8(face.tips[i]));
}

}  // namespace

TransportControl::TransportControl(MainContext& m) : m_(m) {}

void TransportControl::net_stop_play(int kind) { ::net_stop_play(m_.g, m_.player, kind); }

void TransportControl::showRecordFace()
{
    m_.f.waveTOOL_mode = 0;
    showFace(m_.ui, kRecordFace);
}

void TransportControl::showMarkFace()
{
    m_.f.waveTOOL_mode = 1;
    showFace(m_.ui, kMarkFace);
}

void TransportControl::setBreakpointButtons(bool on)
{
    // paraBTN_ON is what cmd_waveTOOL_Click consults when the record face comes back.
    m_.f.paraBTN_ON = on;
    const MainControls& ui = m_.ui;
    for (QToolButton* b : {ui.Cmd_savepara, ui.Cmd_deletepara, ui.Cmd_insertpara, ui.Cmd_setpara})
        b->setEnabled(on);
}
