#pragma once
// The list panel's events: presses on the list, its pop-up menu's items and the other
// menu items that open a net list, routed to the list panel.

class ListPanel;
class QObject;
struct MainControls;

void connectListPanel(QObject* owner, const MainControls& ui, ListPanel& panel);
