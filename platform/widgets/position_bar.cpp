/*
 * Keeps an ordered list of coloured spans in twips. paintSpan puts the ends in order, drops every
 * span the new one covers wholly, appends the new one and schedules a repaint. paintEvent converts
 * each span to pixels and fills them in list order, so later spans cover earlier ones.
 */
#include "platform/widgets/position_bar.h"

#include "platform/widgets/twips.h"

#include <QPainter>
#include <algorithm>

PositionBar::PositionBar(QWidget* parent) : QWidget(parent) {}

void PositionBar::paintSpan(const QColor& color, int fromX, int toX)
{
    const Span span{color, std::min(fromX, toX), std::max(fromX, toX)};
    spans_.erase(std::remove_if(spans_.begin(), spans_.end(),
                                [&span](const Span& s) { return s.fromX >= span.fromX && s.toX <= span.toX; }),
                 spans_.end());
    spans_.append(span);
    update();
}

void PositionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const Span& s : spans_) {
        const int left = twips::toPixels(s.fromX);
        const int right = twips::toPixels(s.toX);
        // A stretch is drawn up to and including its right end, as a line would be.
        painter.fillRect(QRect(QPoint(left, 0), QPoint(right, height() - 1)), s.color);
    }
}
