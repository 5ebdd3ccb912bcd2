/*
 * Wires four main-window menu actions to the matching AuxWindows openers.
 */
#include "main/aux/aux_routes.h"

#include "main/aux/aux_windows.h"
#include "main/controls/main_controls.h"

#include <QAction>

void connectAuxWindows(QObject* owner, const MainControls& ui, AuxWindows& windows)
{
    // The lambdas capture the window set by pointer, so it must outlive the connections; using
    // owner as context ends them when owner is destroyed.
    AuxWindows* w = &windows;
    const struct {
        QAction* item;
        void (AuxWindows::*open)();
    } items[] = {
        {ui.menus.menu_tovik_set, &AuxWindows::menu_tovik_set_Click},
        {ui.menus.MENU_FRIND, &AuxWindows::MENU_FRIND_Click},
        {ui.menus.menu_stdy_bind, &AuxWindows::menu_stdy_bind_Click},
        {ui.menus.menu_yuyin, &AuxWindows::menu_yuyin_Click},
    };
    for (const auto& i : items) {
        // Each item is enabled only here, so until this runs it stays as it was.
        i.item->setEnabled(true);
        QObject::connect(i.item, &QAction::triggered, owner, [w, open = i.open] { (w->*open)(); });
    }
}
