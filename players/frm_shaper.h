#pragma once
// The TV player's window.

#include "shared/tool_adapters.h"
#include "shared/tool_frame.h"
#include "shared/tool_window.h"

class frm_shaper : public ToolWindow {
    Q_OBJECT
public:
    static ToolIdentity toolIdentity();

    frm_shaper(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent = nullptr);
};
