#pragma once
// The settings window, the launcher list and the resource binder with their owner, on
// the bare main-window controls and fakes; each window opened from its menu item.

#include "main/aux/aux_routes.h"
#include "main/aux/aux_windows.h"
#include "platform/widgets/flex_grid.h"
#include "tests/main/subsystem_fixture.h"

#include <QAction>
#include <QTest>

struct AuxWindowsRig : SubsystemFixture {
    AuxWindows aux{m_, address};

    AuxWindowsRig() { connectAuxWindows(&window, ui_, aux); }

    const MainMenus& menus() { return ui_.menus; }
    Frm_set& openSettings()
    {
        menus().menu_tovik_set->trigger();
        return *aux.settingsWindow();
    }
    Frm_friend& openLauncher()
    {
        menus().MENU_FRIND->trigger();
        return *aux.launcherWindow();
    }
    Frm_bind& openBinder()
    {
        menus().menu_stdy_bind->trigger();
        return *aux.binderWindow();
    }

    // A mouse click on a cell, as the user makes it.
    static void clickCell(FlexGrid* grid, int row, int col)
    {
        const QPoint at = grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
};
