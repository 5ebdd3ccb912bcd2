/*
 * Wires the text box's signals to TextBoxEdit: the box's pop-up request opens its menu, each edit
 * menu action is enabled and triggers its command, and five toolbar buttons run text box commands
 * through inTextView. Tables that pair an action or a button with a member-function pointer drive
 * both loops, so adding a route means adding one row. Every connection uses owner as its context
 * and ends when owner is destroyed.
 */
#include "main/textbox/text_box_routes.h"

#include "main/controls/main_controls.h"
#include "main/layout/view_switch.h"
#include "main/textbox/text_box_edit.h"
#include "platform/widgets/rich_text_box.h"

#include <QAction>
#include <QToolButton>

void connectTextBox(QObject* owner, const MainControls& ui, TextBoxEdit& edit, ViewSwitch& view)
{
    TextBoxEdit* e = &edit;
    // The signal carries only a position, so the handler is called with RightButton, the one
    // button it reacts to.
    QObject::connect(ui.rtfTEXT, &RichTextBox::popupMenuRequested, owner,
                     [e](const QPoint& at) { e->rtfTEXT_MouseDown(Qt::RightButton, at); });

    const MainMenus& m = ui.menus;
    const struct {
        QAction* item;
        void (TextBoxEdit::*command)();
    } items[] = {
        {m.vorezu_all, &TextBoxEdit::vorezu_all_Click},
        {m.vorezu_cut, &TextBoxEdit::vorezu_cut_Click},
        {m.vorezu_copy, &TextBoxEdit::vorezu_copy_Click},
        {m.vorezu_painst, &TextBoxEdit::vorezu_painst_Click},
        {m.vorezu_save, &TextBoxEdit::vorezu_save_Click},
        {m.vorezu_bold, &TextBoxEdit::vorezu_bold_Click},
        {m.vorezu_underline, &TextBoxEdit::vorezu_underline_Click},
        {m.menu_mumberchange, &TextBoxEdit::menu_mumberchange_Click},
        {m.menu_DOUHAOchange, &TextBoxEdit::menu_DOUHAOchange_Click},
        {m.menu_KUOHAOchange, &TextBoxEdit::menu_KUOHAOchange_Click},
        {m.menu_open_txtFILE, &TextBoxEdit::menu_open_txtFILE_Click},
        {m.menu_open_txtFILEtoTXTBOX, &TextBoxEdit::menu_open_txtFILEtoTXTBOX_Click},
    };
    for (const auto& i : items) {
        i.item->setEnabled(true);
        // The command pointer is copied into the lambda because the table is a local that ends
        // with this function.
        QObject::connect(i.item, &QAction::triggered, owner, [e, command = i.command] { (e->*command)(); });
    }

    // The address bar answers the same clicks in browser view. The sixth button's text
    // view (the dictionary) comes with the dictionary.
    const struct {
        QToolButton* button;
        void (TextBoxEdit::*command)();
    } toolbar[] = {
        {ui.Cmd_back, &TextBoxEdit::vorezu_cut_Click},
        {ui.cmd_go, &TextBoxEdit::vorezu_copy_Click},
        {ui.cmd_stop, &TextBoxEdit::vorezu_painst_Click},
        {ui.cmd_refrensh, &TextBoxEdit::vorezu_save_Click},
        {ui.cmd_home, &TextBoxEdit::vorezu_all_Click},
    };
    // A click in browser view reaches inTextView too, which then does nothing; each button is also
    // passed to textFaceReady.
    for (const auto& t : toolbar) {
        QObject::connect(t.button, &QToolButton::clicked, owner, [e, command = t.command] { e->inTextView(command); });
        view.textFaceReady(t.button);
    }
}
