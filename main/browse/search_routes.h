#pragma once
// Routes the song box, the search buttons and their pop-up, the page-link buttons, the
// link-page button and the list items of the song menu and the open button's pop-up.

class QObject;
struct MainControls;
struct SearchPart;

void connectSearch(QObject* owner, const MainControls& ui, SearchPart& search);
