#include "platform/widgets/window_layer.h"

#include <QWidget>
#include <QWindow>

namespace windowlayer {

void setTopMost(QWidget& window, bool on)
{
    // The widget's own flags follow without being applied (applying them hides and re-makes
    // the native window); the native window, when there is one, takes the request itself.
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
}

bool isTopMost(const QWidget& window) { return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

}  // namespace windowlayer
