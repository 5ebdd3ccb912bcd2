#pragma once
// Puts a top-level window above all others, or back into the normal layer, without moving,
// sizing or re-making it (a window with a browser or a picture player in it keeps them).
// Window systems that ignore the request (Wayland) leave the window where it is.

class QWidget;

namespace windowlayer {

void setTopMost(QWidget& window, bool on);
// What was last asked, before or after the native window exists.
bool isTopMost(const QWidget& window);

}  // namespace windowlayer
