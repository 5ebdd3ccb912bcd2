#pragma once
// The resource browser's start window.

#include "shared/tool_adapters.h"
#include "shared/tool_frame.h"
#include "shared/tool_window.h"

class Frm_down : public ToolWindow {
    Q_OBJECT
public:
    static ToolIdentity toolIdentity();

    Frm_down(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent = nullptr);
};
