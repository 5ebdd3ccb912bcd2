#pragma once
// The audio-visual player's window.

#include "shared/tool_adapters.h"
#include "shared/tool_frame.h"
#include "shared/tool_window.h"

class Frm_vedio : public ToolWindow {
    Q_OBJECT
public:
    static ToolIdentity toolIdentity();

    Frm_vedio(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent = nullptr);
};
