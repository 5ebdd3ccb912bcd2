#pragma once
// The calls that background work has queued to an object on the windows' thread and that
// have been delivered, whatever they then did: once they are all counted, none of them is
// still to come, so a test can tell that a dropped result really was dropped.

#include <QEvent>
#include <QObject>

class RelayCount : public QObject {
public:
    explicit RelayCount(QObject& relay) { relay.installEventFilter(this); }
    int relayed = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++relayed;
        return false;
    }
};
