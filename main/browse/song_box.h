#pragma once
// The song box's list: singer, song and keyword lists chosen in a dialog replace it, and
// an entry of it becomes the song box's text, ready for a search.

struct MainContext;
namespace searchlist {
struct Kind;
}

class SongBox {
public:
    explicit SongBox(MainContext& m);

    void menu_sing_0_Click();
    void menu_song_0_Click();
    // The open button's pop-up: the two lists above, and the keyword list.
    void pop_menu_cmd_open_singlist_Click() { menu_sing_0_Click(); }
    void pop_menu_cmd_open_songlist_Click() { menu_song_0_Click(); }
    void pop_menu_cmd_open_keylist_Click();

private:
    // The keyword list gives up its first entry before one becomes the text.
    void load(const searchlist::Kind& kind, bool keywordList);

    MainContext& m_;
};
