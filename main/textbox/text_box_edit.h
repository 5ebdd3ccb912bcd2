#pragma once
// The text box's editing commands: its pop-up menu (select all, clipboard, bold and
// underline, save), the three conversions of the Accessories menu, opening a text file
// with the desktop or into the box, and the toolbar's commands in text view.

#include "main/textbox/char_conversions.h"

#include <QPoint>
#include <Qt>

struct MainContext;
class ViewSwitch;

class TextBoxEdit {
public:
    TextBoxEdit(MainContext& m, ViewSwitch& view);

    // The right button pops up the text box's menu at the pointer.
    void rtfTEXT_MouseDown(Qt::MouseButton button, const QPoint& globalPos);

    void vorezu_all_Click();
    void vorezu_cut_Click();
    void vorezu_copy_Click();
    void vorezu_painst_Click();
    void vorezu_save_Click();
    void vorezu_bold_Click();
    void vorezu_underline_Click();

    void menu_mumberchange_Click();
    void menu_DOUHAOchange_Click();
    void menu_KUOHAOchange_Click();

    void menu_open_txtFILE_Click();
    void menu_open_txtFILEtoTXTBOX_Click();

    // A toolbar button in text view runs `command`; in browser view the address bar acts
    // on the same click and this does nothing. An error of the command shows "！！".
    void inTextView(void (TextBoxEdit::*command)());

private:
    void convert(Conversion conversion);

    MainContext& m_;
    ViewSwitch& view_;
};
