#pragma once
// Routes the Favourites and Help items, the open-dialog folder switch and the
// not-yet-developed button to their commands.

class MenuPages;
class QObject;
struct MainControls;

void connectMenuPages(QObject* owner, const MainControls& ui, MenuPages& pages);
