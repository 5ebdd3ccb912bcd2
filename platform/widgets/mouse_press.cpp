/*
 * onMousePress makes a PressFilter as the widget's child and installs it as the widget's event
 * filter. Each press then calls the handler with its button and global position, and the event
 * goes on to the widget. The filter is deleted together with the widget.
 */
#include "platform/widgets/mouse_press.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

class PressFilter : public QObject {
public:
    PressFilter(QWidget* widget, std::function<void(Qt::MouseButton, const QPoint&)> handler)
        : QObject(widget), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            handler_(mouse->button(), mouse->globalPosition().toPoint());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(Qt::MouseButton, const QPoint&)> handler_;
};

}  // namespace

void onMousePress(QWidget* widget, std::function<void(Qt::MouseButton, const QPoint&)> handler)
{
    new PressFilter(widget, std::move(handler));
}
