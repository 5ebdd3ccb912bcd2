/*
 * Connects each search-side control and menu item to its handler in one of SearchPart's four
 * members. The lambdas hold plain pointers into `search`, so SearchPart must outlive every
 * connection made here.
 */
#include "main/browse/search_routes.h"

#include "main/browse/search_part.h"
#include "main/controls/main_controls.h"
#include "main/controls/wiring.h"
#include "platform/widgets/mouse_press.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

void connectSearch(QObject* owner, const MainControls& ui, SearchPart& search)
{
    // The members' addresses stay fixed while SearchPart lives, so capturing these pointers by
    // value is enough.
    SongBox* box = &search.songBox;
    WebSearch* web = &search.web;
    PageLinks* links = &search.links;
    LinkPage* page = &search.linkPage;
    const MainMenus& m = ui.menus;

    wire(owner, m.menu_sing_0, [box] { box->menu_sing_0_Click(); });
    wire(owner, m.menu_song_0, [box] { box->menu_song_0_Click(); });
    // The pop-up's singer and song items reach the same loads as the song menu items, through
    // SongBox's forwarding members.
    wire(owner, m.pop_menu_open_singer, [box] { box->pop_menu_cmd_open_singlist_Click(); });
    wire(owner, m.pop_menu_open_song, [box] { box->pop_menu_cmd_open_songlist_Click(); });
    wire(owner, m.pop_menu_open_keyword, [box] { box->pop_menu_cmd_open_keylist_Click(); });

    wire(owner, ui.Cmd_searchsong, [web] { web->Cmd_searchsong_Click(); });
    // Presses are passed on with their button; only a right press opens the search button's
    // pop-up.
    onMousePress(ui.Cmd_searchsong, [web](Qt::MouseButton b, const QPoint& at) { web->Cmd_searchsong_MouseDown(b, at); });
    wire(owner, ui.Cmd_searchWORD, [web] { web->Cmd_searchWORD_Click(); });
    wire(owner, m.pop_menu_Cmd_baidusearchnetpage, [web] { web->pop_menu_Cmd_baidusearchnetpage_Click(); });
    wire(owner, m.pop_menu_Cmd_googlesearchnetpage, [web] { web->pop_menu_Cmd_googlesearchnetpage_Click(); });
    wire(owner, m.pop_menu_Cmd_searchsong_sohu, [web] { web->pop_menu_Cmd_searchsong_sohu_Click(); });
    wire(owner, m.pop_menu_Cmd_searchsong_easy, [web] { web->pop_menu_Cmd_searchsong_easy_Click(); });
    wire(owner, m.pop_menu_Cmd_searchsong_tiger, [web] { web->pop_menu_Cmd_searchsong_tiger_Click(); });
    wire(owner, m.pop_menu_Cmd_searchsong_new, [web] { web->pop_menu_Cmd_searchsong_new_Click(); });
    wire(owner, m.pop_menu_Cmd_menu_sogua, [web] { web->pop_menu_Cmd_menu_sogua_Click(); });
    // Return and keypad Enter reach the line edit however the box got the focus.
    QObject::connect(ui.text_song->lineEdit(), &QLineEdit::returnPressed, owner, [web] { web->text_song_KeyPress(13); });

    // The two page-link buttons differ only in the extractor that PageLinks uses.
    wire(owner, ui.CMD_GETSONG, [links] { links->CMD_GETSONG_Click(); });
    wire(owner, ui.cmd_music, [links] { links->cmd_music_Click(); });
    // The link-page button is the one route into LinkPage here.
    wire(owner, ui.CMD_SHAKHAND, [page] { page->CMD_SHAKHAND_Click(); });
}
