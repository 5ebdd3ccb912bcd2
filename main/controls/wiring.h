#pragma once
// Connecting the main window's menu items and buttons to their handlers. A command is
// enabled only when its handler is connected, so no control is ever shown usable and
// inert. A checkable item's mark is set by its handler alone: Qt would toggle it on every
// click before the handler decides.

#include <QAbstractButton>
#include <QAction>
#include <QObject>

template <class Handler>
void wire(QObject* owner, QAction* action, Handler handler)
{
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, owner, [action, handler](bool checked) {
        if (action->isCheckable())
            action->setChecked(!checked);
        handler();
    });
}

template <class Handler>
void wire(QObject* owner, QAbstractButton* button, Handler handler)
{
    button->setEnabled(true);
    QObject::connect(button, &QAbstractButton::clicked, owner, [handler] { handler(); });
}
