/*
 * Routes the list panel's events. An event filter on the list's viewport handles right presses
 * itself and remembers the button and position of the others; the list's pressed signal then
 * passes those on. A table pairs each menu action with a ListPanel member and connects its
 * triggered signal.
 */
#include "main/browse/list_panel_routes.h"

#include "main/browse/list_panel.h"
#include "main/controls/main_controls.h"

#include <QAction>
#include <QListWidget>
#include <QMouseEvent>

namespace {

// Presses on the list's viewport. A right press pops the menu up and goes no further, so
// it neither moves the current entry nor undoes a selection made with ctrl-clicks. Any
// other press reaches the handler once the list has made the pressed entry current.
class ListPresses : public QObject {
public:
    // The list is the filter's parent, so the new at its creation needs no delete.
    ListPresses(QListWidget* list, ListPanel& panel) : QObject(list), panel_(panel)
    {
        list->viewport()->installEventFilter(this);
        // The pressed signal carries only an index. The button and position come from the filter,
        // which saw the same press first.
        connect(list, &QAbstractItemView::pressed, this, [this] { panel_.List_file_MouseDown(button_, position_); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                panel_.List_file_MouseDown(Qt::RightButton, mouse->globalPosition().toPoint());
                // Returning true keeps the press from the view, so the current entry and selection
                // stay as they were.
                return true;
            }
            button_ = mouse->button();
            position_ = mouse->globalPosition().toPoint();
        }
        // All other events go on to the view as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    ListPanel& panel_;
    Qt::MouseButton button_ = Qt::LeftButton;
    QPoint position_;
};

}  // namespace

void connectListPanel(QObject* owner, const MainControls& ui, ListPanel& panel)
{
    ListPanel* p = &panel;
    new ListPresses(ui.List_file, panel);

    const MainMenus& m = ui.menus;
    const struct {
        QAction* item;
        void (ListPanel::*command)();
    } items[] = {
        {m.menu_open_manynet2, &ListPanel::menu_open_manynet2_Click},
        {m.pop_menu_open_netlist, &ListPanel::menu_open_manynet2_Click},
        {m.pop_menu_play, &ListPanel::pop_menu_play_Click},
        {m.pop_menu_playall, &ListPanel::pop_menu_playall_Click},
        {m.pop_menu_playselect, &ListPanel::pop_menu_playselect_Click},
        {m.menu_circle, &ListPanel::menu_circle_Click},
        {m.pop_menu_selectall, &ListPanel::pop_menu_selectall_Click},
        {m.pop_menu_selectno, &ListPanel::pop_menu_selectno_Click},
        {m.pop_menu_selectaear, &ListPanel::pop_menu_selectaear_Click},
        {m.pop_menuin, &ListPanel::pop_menuin_Click},
        {m.pop_menuouttonettext, &ListPanel::pop_menuouttonettext_Click},
        {m.pop_menuouttonetlist, &ListPanel::pop_menuouttonetlist_Click},
        {m.menu_add_myhear, &ListPanel::menu_add_myhear_Click},
        {m.pop_menu_downloandone, &ListPanel::pop_menu_downloandone_Click},
    };
    for (const auto& i : items) {
        // Every routed action is enabled on connection; two actions open the same net list dialog.
        i.item->setEnabled(true);
        // The connection lives as long as `owner`, and the panel pointer is used raw, so the panel
        // must outlive it.
        QObject::connect(i.item, &QAction::triggered, owner, [p, command = i.command] { (p->*command)(); });
    }
}
