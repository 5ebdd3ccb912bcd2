/*
 * Turns the song box's text into a search address and hands it to navigation through the address
 * box. The engine buttons pass a search:: function to search(). Enter instead writes the local
 * song search page and goes to its path.
 */
#include "main/browse/web_search.h"

#include "main/browse/navigation.h"
#include "main/browse/search_addresses.h"
#include "main/browse/song_search_page.h"
#include "main/program/context.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/history_combo_box.h"

#include <QComboBox>
#include <QMenu>

WebSearch::WebSearch(MainContext& m, Navigation& navigation) : m_(m), navigation_(navigation) {}

void WebSearch::go(const QString& address)
{
    // cboAddress_Click goes to the address box's text, so the address must be in the box before
    // that call.
    m_.ui.cboAddress->setEditText(address);
    navigation_.cboAddress_Click();
}

void WebSearch::search(Address address) { go(address(m_.settings, m_.ui.text_song->currentText())); }

void WebSearch::Cmd_searchsong_Click()
{
    try {
        // Only this button and NET_BAIDUsearchsong catch errors here; the other engine handlers
        // let them reach their caller.
        search(&search::baiduMp3Song);
    } catch (const vb::VbError& e) {
        m_.dialogs.messageBox(e.description());
    }
}

void WebSearch::Cmd_searchsong_MouseDown(Qt::MouseButton button, const QPoint& globalPos)
{
    // Other buttons do nothing here; a left click is handled by Cmd_searchsong_Click.
    if (button == Qt::RightButton)
        m_.ui.menus.pop_menu_Cmd_searchsong->popup(globalPos);
}

void WebSearch::Cmd_searchWORD_Click() { search(&search::baiduMp3Lyric); }

void WebSearch::pop_menu_Cmd_baidusearchnetpage_Click() { search(&search::baiduWeb); }

void WebSearch::pop_menu_Cmd_googlesearchnetpage_Click() { search(&search::google); }

void WebSearch::pop_menu_Cmd_searchsong_sohu_Click() { search(&search::sohu); }

void WebSearch::pop_menu_Cmd_searchsong_easy_Click() { search(&search::netEase); }

void WebSearch::pop_menu_Cmd_searchsong_tiger_Click() { search(&search::yahooChina); }

void WebSearch::pop_menu_Cmd_searchsong_new_Click() { search(&search::sina); }

void WebSearch::pop_menu_Cmd_menu_sogua_Click() { search(&search::sogua); }

void WebSearch::text_song_KeyPress(int keyAscii)
{
    if (keyAscii == 13)
        NET_BAIDUsearchsong(m_.ui.text_song->currentText());
}

void WebSearch::NET_BAIDUsearchsong(const QString& text)
{
    try {
        writeSongSearchPage(m_.folder, text);
        // If writing the page raises, go is skipped and the address box keeps its text.
        go(songSearchPagePath(m_.folder));
    } catch (const vb::VbError& e) {
        m_.dialogs.messageBox(e.description());
    }
}
