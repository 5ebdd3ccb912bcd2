#pragma once
// The eighteen check boxes of the frame "事件特性": which event each one lets the
// recognition context report.

#include "platform/recognizer.h"

#include <QList>

struct EventBox {
    const char* name;     // the control's name
    const char* caption;  // UTF-8
    RecoEventFlag flag;
};

// In the frame's order.
const QList<EventBox>& eventBoxes();
