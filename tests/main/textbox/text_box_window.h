#pragma once
// The text box's editing commands on fakes, without the rest of the main window, with
// the address bar's routes too (the toolbar's six buttons serve both views).

#include "main/browse/address_routes.h"
#include "main/textbox/text_box_edit.h"
#include "main/textbox/text_box_routes.h"
#include "platform/widgets/rich_text_box.h"
#include "tests/main/subsystem_fixture.h"

#include <QApplication>
#include <QClipboard>

struct TextBoxWindow : SubsystemFixture {
    TextBoxEdit edit{m_, layout};

    TextBoxWindow()
    {
        connectAddressBar(&window, ui_, browser, address);
        connectTextBox(&window, ui_, edit, layout);
        QApplication::clipboard()->clear();
    }

    RichTextBox& box() { return *ui_.rtfTEXT; }
    const MainMenus& menus() { return ui_.menus; }
    // The text view with `text` in the box.
    void showText(const QString& text)
    {
        layout.check_webTXT(1);
        box().setTextRTF(text);
    }
};
