/*
 * Converts between twips and Qt's logical pixels at kPerPixel twips to a pixel, and places or
 * sizes widgets in twips through those conversions. Negative sizes are clamped to zero. A setter
 * that changes one coordinate keeps the others at the widget's current pixels.
 */
#include "platform/widgets/twips.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace twips {

// lround rounds halves away from zero. For example, 22 twips gives 1 pixel, 23 gives 2, 7.5 gives
// 1 and -7.5 gives -1.
int toPixels(double twips) { return static_cast<int>(std::lround(twips / kPerPixel)); }

// Exact, so toPixels(fromPixels(p)) is p again. Going the other way can lose up to 7 twips.
int fromPixels(int pixels) { return pixels * kPerPixel; }

Rect geometry(const QWidget& widget)
{
    const QRect g = widget.geometry();
    return {fromPixels(g.x()), fromPixels(g.y()), fromPixels(g.width()), fromPixels(g.height())};
}

void place(QWidget& widget, double left, double top, double width, double height)
{
    // A negative size, which a layout computed from a small window can give, is empty.
    widget.setGeometry(toPixels(left), toPixels(top), std::max(0, toPixels(width)), std::max(0, toPixels(height)));
}

void setLeft(QWidget& widget, double left) { widget.move(toPixels(left), widget.y()); }

void setTop(QWidget& widget, double top) { widget.move(widget.x(), toPixels(top)); }

void setWidth(QWidget& widget, double width) { widget.resize(std::max(0, toPixels(width)), widget.height()); }

void setHeight(QWidget& widget, double height) { widget.resize(widget.width(), std::max(0, toPixels(height))); }

}  // namespace twips
