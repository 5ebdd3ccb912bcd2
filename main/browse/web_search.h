#pragma once
// Searches of the song box's text: the song and lyric buttons, the engines of the search
// button's pop-up, and the song search page that Enter in the song box builds. Each ends
// with the address in the address box and the browser going there.

#include <QString>
#include <Qt>

struct MainContext;
class Navigation;
class QPoint;
class Settings;

class WebSearch {
public:
    WebSearch(MainContext& m, Navigation& navigation);

    void Cmd_searchsong_Click();
    void Cmd_searchsong_MouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void Cmd_searchWORD_Click();

    void pop_menu_Cmd_baidusearchnetpage_Click();
    void pop_menu_Cmd_googlesearchnetpage_Click();
    void pop_menu_Cmd_searchsong_sohu_Click();
    void pop_menu_Cmd_searchsong_easy_Click();
    void pop_menu_Cmd_searchsong_tiger_Click();
    void pop_menu_Cmd_searchsong_new_Click();
    void pop_menu_Cmd_menu_sogua_Click();

    // Enter (13) builds the song search page for the song box's text.
    void text_song_KeyPress(int keyAscii);
    // Writes the song search page for `text` and shows it; a failure is said in a box
    // and the browser stays where it is.
    void NET_BAIDUsearchsong(const QString& text);

private:
    using Address = QString (*)(const Settings&, const QString&);
    void search(Address address);
    void go(const QString& address);

    MainContext& m_;
    Navigation& navigation_;
};
