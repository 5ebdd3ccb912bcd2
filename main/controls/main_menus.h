/*
 * Declares MainMenus, a plain holder of pointers to the window's menus and their items, and
 * buildMainMenus, which fills it. Every pointer starts as nullptr and stays null until
 * buildMainMenus runs, so reading a field earlier yields null. The struct owns nothing: the QMenu
 * and QAction objects belong to the window's menu bar and to the window, so the pointers are valid
 * only while that window lives. Fields are grouped by menu, with each QMenu followed by the
 * actions placed in it.
 */
#pragma once
// The main window's menu bar and its hidden pop-up menus, with the items in menu order
// and the check marks, visibility and enabled states of a new window. Items whose
// commands belong to subsystems still to come are disabled until those subsystems connect
// them.

class QAction;
// Forward declarations are enough because this header only holds pointers and a reference to these
// types. A file that calls into them must include the Qt headers itself.
class QMainWindow;
class QMenu;

// The menu bar and the hidden pop-up menus, with their items in menu order.
struct MainMenus {
    // "文件(&F)"
    QMenu* menu_file = nullptr;
    // The thirteen file-menu items are filled in menu order, and all of them start disabled.
    QAction *menu_open = nullptr, *menu_vorezu = nullptr, *menu_open_manywave = nullptr,
            *menu_open_manynet2 = nullptr, *menu_opennet = nullptr, *menu_open_txtFILE = nullptr,
            *menu_open_txtFILEtoTXTBOX = nullptr, *menu_openEC = nullptr, *menu_readen = nullptr,
            *menu_readen_concentence = nullptr, *menu_readen_complex = nullptr, *menu_readen_select = nullptr,
            *menu_exit = nullptr;
    // "重复(&R)"
    QMenu* menu_repeat = nullptr;
    QAction *menu_repeat_all = nullptr, *menu_repeat_para = nullptr;
    // "显示(&D)"
    QMenu* menu_show = nullptr;
    // menu_show_para and menu_show_sentence are built hidden, but they are still created, so they
    // are non-null after the build.
    QAction *menu_show_alltxt = nullptr, *menu_show_para = nullptr, *menu_show_sentence = nullptr,
            *menu_show_alltxt_and_sentance = nullptr;
    // "同步(&C)"
    QMenu* menu_txt = nullptr;
    QAction *menu_insert = nullptr, *menu_delete = nullptr, *menu_asve = nullptr;
    // "歌曲(&M)"
    QMenu* menu_song = nullptr;
    QAction *menu_sing_0 = nullptr, *menu_song_0 = nullptr, *menu_engsong = nullptr;
    // "设置(&S)"
    QMenu* MENU_SET = nullptr;
    // menu_show_level, menu_repeat_para_count, menu_linkmaxdelay and menu_wave_dir are submenus
    // inside MENU_SET, and each one is followed by its checkable choices.
    QMenu* menu_show_level = nullptr;
    QAction *menu_show_0order = nullptr, *menu_show_normal = nullptr;
    QMenu* menu_repeat_para_count = nullptr;
    // These are checkable actions. The count exists only in the field name and the caption, and
    // the one for 3 is checked at start.
    QAction *menu_repeat_para_count_2 = nullptr, *menu_repeat_para_count_3 = nullptr,
            *menu_repeat_para_count_5 = nullptr, *menu_repeat_para_count_8 = nullptr;
    QMenu* menu_linkmaxdelay = nullptr;
    // These are checkable actions, and the one for 15 is checked at start. The delay exists only
    // in the name and the caption.
    QAction *menu_linkmaxdelay10 = nullptr, *menu_linkmaxdelay15 = nullptr, *menu_linkmaxdelay20 = nullptr,
            *menu_linkmaxdelay30 = nullptr;
    QMenu* menu_wave_dir = nullptr;
    QAction *menu_wave_dir_tovik = nullptr, *menu_wave_dir_crrunt = nullptr;
    // "收藏(&D)": the fifteen site pages, in menu order.
    QMenu* menu_in = nullptr;
    QAction *menu_zikao = nullptr, *menu_zikaoban = nullptr, *menu_english = nullptr, *menu_book = nullptr,
            *menu_vb = nullptr, *menu_kaoyan = nullptr, *menu_edu = nullptr, *menu_college = nullptr,
            *menu_lunwennet = nullptr, *menu_netgb = nullptr, *menu_search = nullptr, *menu_study = nullptr,
            *menu_net_study = nullptr, *menu_mein = nullptr, *menu_mymusic = nullptr;
    // "附件(&A)"
    QMenu* menu_adid = nullptr;
    // menu_make_dic is built hidden.
    QAction *menu_mumberchange = nullptr, *menu_DOUHAOchange = nullptr, *menu_KUOHAOchange = nullptr,
            *menu_make_dic = nullptr, *menu_2tovik = nullptr, *menu_2vorezu = nullptr, *menu_tovik2vorezu = nullptr,
            *menu_jichen = nullptr, *menu_duandian = nullptr;
    // "其他(&O)"
    QMenu* MENU_OTHER = nullptr;
    QAction *menu_rowcell = nullptr, *menu_yuyin = nullptr, *menu_tovik_set = nullptr, *MENU_FRIND = nullptr,
            *menu_dic = nullptr, *menu_ihateenglish = nullptr, *menu_i_hate_read_english = nullptr,
            *menu_i_love_read_english = nullptr, *menu_stdy_bind = nullptr, *menu_download_played = nullptr,
            *menu_wave_class = nullptr;
    // "工具(&T)": built by the Tools menu.
    QMenu* menu_toviktool = nullptr;
    // "帮助(&H)"
    QMenu* menu_helpHELP = nullptr;
    QAction *menu_ver = nullptr, *menu_me = nullptr, *menu_use = nullptr, *menu_error = nullptr,
            *menu_useTTS = nullptr, *menu_lishui = nullptr, *menu_mailtomirbel = nullptr, *menu_tovikhome = nullptr,
            *menu_mehome = nullptr;

    // Pop-ups.
    QMenu* pop_menu_Cmd_web = nullptr;
    // These are the eight TTS reading items. pop_menu_Cmd_web_readtext2 and
    // pop_menu_Cmd_web_readtextselect are not among them; they sit in pop_vorezu below.
    QAction *pop_menu_Cmd_web_readpage2 = nullptr, *pop_menu_Cmd_web_readpage = nullptr,
            *pop_menu_Cmd_web_readtext = nullptr, *pop_menu_Cmd_web_readcentence = nullptr,
            *pop_menu_Cmd_web_readcomplex = nullptr, *pop_menu_Cmd_web_readselect = nullptr,
            *pop_menu_Cmd_web_settts = nullptr, *pop_menu_Cmd_web_stop = nullptr;
    QMenu* workmenu = nullptr;
    QAction *workmenu_aboutme = nullptr, *menu_outtovik = nullptr, *menu_intovik = nullptr;
    // settts holds only the set-TTS and stop-TTS items.
    QMenu* settts = nullptr;
    QAction *pop_menu_set_tts = nullptr, *pop_menu_stop_tts = nullptr;
    QMenu* pop_vorezu = nullptr;
    QAction *vorezu_all = nullptr, *vorezu_cut = nullptr, *vorezu_copy = nullptr, *vorezu_painst = nullptr,
            *vorezu_save = nullptr, *vorezu_bold = nullptr, *vorezu_underline = nullptr,
            *pop_menu_Cmd_web_readtext2 = nullptr, *pop_menu_Cmd_web_readtextselect = nullptr,
            *menu_marktosuperlink = nullptr, *vorezu_dic = nullptr, *vorezu_netdic = nullptr;
    QMenu* pop_menu_cmd_open = nullptr;
    QAction *pop_menu_open_singer = nullptr, *pop_menu_open_song = nullptr, *pop_menu_open_netlist = nullptr,
            *pop_menu_open_keyword = nullptr;
    // The song search button's menu.
    QMenu* pop_menu_Cmd_searchsong = nullptr;
    // pop_menu_Cmd_searchsong_time is built hidden.
    QAction *pop_menu_find_word = nullptr, *pop_menu_Cmd_baidusearchnetpage = nullptr,
            *pop_menu_Cmd_googlesearchnetpage = nullptr, *pop_menu_Cmd_searchsong_sohu = nullptr,
            *pop_menu_Cmd_searchsong_easy = nullptr, *pop_menu_Cmd_searchsong_tiger = nullptr,
            *pop_menu_Cmd_searchsong_new = nullptr, *pop_menu_Cmd_menu_sogua = nullptr,
            *pop_menu_Cmd_searchsong_time = nullptr;
    // The list panel's menu.
    QMenu* pop_menu = nullptr;
    // All twelve items are disabled after the build.
    QAction *pop_menu_play = nullptr, *pop_menu_playall = nullptr, *pop_menu_playselect = nullptr,
            *menu_circle = nullptr, *pop_menu_selectall = nullptr, *pop_menu_selectno = nullptr,
            *pop_menu_selectaear = nullptr, *pop_menuin = nullptr, *pop_menuouttonettext = nullptr,
            *pop_menuouttonetlist = nullptr, *menu_add_myhear = nullptr, *pop_menu_downloandone = nullptr;
};

// Makes the menus; the menu bar belongs to `window`, the pop-ups too.
void buildMainMenus(MainMenus& menus, QMainWindow& window);
