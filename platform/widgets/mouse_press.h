#pragma once
// Mouse presses on a widget, for handlers that act on a button's press rather than its
// click (the right button opening a pop-up menu).

#include <QPoint>
#include <Qt>
#include <functional>

class QWidget;

// Calls `handler` with the button and the global position of every mouse press on
// `widget`, before the widget's own handling, as long as the widget lives.
void onMousePress(QWidget* widget, std::function<void(Qt::MouseButton, const QPoint&)> handler);
