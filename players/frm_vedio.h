#pragma once
// The audio-visual player's window.

#include "shared/tool_frame.h"
#include "shared/tool_window.h"

class Frm_vedio : public ToolWindow {
    Q_OBJECT
public:
    static ToolIdentity toolIdentity();

    Frm_vedio(ToolFrame& frame, IDialogs& dialogs, QWidget* parent = nullptr);
};
