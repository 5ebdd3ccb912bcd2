#include "main/dictionary/dictionary_routes.h"

#include "main/controls/main_controls.h"
#include "main/controls/wiring.h"
#include "main/dictionary/dictionary_windows.h"
#include "main/layout/view_switch.h"
#include "platform/browser.h"

#include <QAction>
#include <QToolButton>

void connectDictionary(QObject* owner, const MainControls& ui, IBrowser& browser, ViewSwitch& view,
                       DictionaryWindows& dictionary)
{
    DictionaryWindows* d = &dictionary;
    const MainMenus& m = ui.menus;
    wire(owner, m.menu_dic, [d] { d->menu_dic_Click(); });
    wire(owner, m.menu_ihateenglish, [d] { d->menu_ihateenglish_Click(); });
    wire(owner, m.vorezu_dic, [d] { d->vorezu_dic_Click(); });
    wire(owner, m.vorezu_netdic, [d] { d->vorezu_netdic_Click(); });
    wire(owner, m.pop_menu_find_word, [d] { d->pop_menu_find_word_Click(); });
    // The toolbar's "字典" face: in browser view the same button searches (the address bar
    // handles that click), in text view it looks the word up.
    view.textFaceReady(ui.cmd_search);
    IBrowser* b = &browser;
    QObject::connect(ui.cmd_search, &QToolButton::clicked, owner, [d, b] {
        if (!b->visible())
            d->vorezu_dic_Click();
    });
}
