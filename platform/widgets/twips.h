#pragma once
// Twips, the unit the windows' geometry is given in: 15 twips to a pixel at the logical
// 96 dpi (Qt's device-independent pixels, so high-dpi scaling stays Qt's business).

class QWidget;

namespace twips {

inline constexpr int kPerPixel = 15;

int toPixels(double twips);  // rounded to the nearest pixel
int fromPixels(int pixels);

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The widget's geometry in its parent, in twips.
Rect geometry(const QWidget& widget);
void place(QWidget& widget, double left, double top, double width, double height);
void setLeft(QWidget& widget, double left);
void setTop(QWidget& widget, double top);
void setWidth(QWidget& widget, double width);
void setHeight(QWidget& widget, double height);

}  // namespace twips
