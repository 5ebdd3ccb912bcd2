#pragma once
// The network classroom's start window.

#include "shared/tool_adapters.h"
#include "shared/tool_frame.h"
#include "shared/tool_window.h"

class Frm_wave : public ToolWindow {
    Q_OBJECT
public:
    static ToolIdentity toolIdentity();

    Frm_wave(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent = nullptr);
};
