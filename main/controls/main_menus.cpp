/*
 * Builds the main window's menu bar and its seven hidden pop-up menus, and stores each menu and
 * item pointer in a MainMenus so other code can find and connect them later. Every item goes
 * through item(), so each one leaves this file disabled; checkedItem() adds a check mark on top of
 * that. Items appear in the order of the calls, because addAction and addMenu append. The objects
 * belong to the menu bar, the menus and the window, so the pointers in MainMenus become dangling
 * once the window is gone. A second call would append a second set of menus to the same bar.
 */
#include "main/controls/main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// A new item; it stays disabled until the subsystem that owns its command
// connects and enables it.
QAction* item(QMenu* menu, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setEnabled(false);
    return action;
}

// Like item(), but the action is made checkable and given its starting check state. The state is
// set even though the item is disabled, so the menu shows the default choice before any subsystem
// connects it.
QAction* checkedItem(QMenu* menu, const QString& caption, bool checked)
{
    QAction* action = item(menu, caption);
    // setCheckable has to come before setChecked, because Qt ignores setChecked on an action that
    // is not checkable; swapping the two lines would leave every default unchecked.
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// A hidden menu of the window, shown only as a pop-up.
QMenu* popup(QMainWindow& window, const QString& title) { return new QMenu(title, &window); }

}  // namespace

void buildMainMenus(MainMenus& m, QMainWindow& window)
{
    // menuBar() creates the bar the first time it is asked for and returns the same bar
    // afterwards, so every top-level menu below lands on one bar, in call order.
    QMenuBar* bar = window.menuBar();

    // The "&" before a letter marks that letter as the keyboard mnemonic (Alt plus the letter) and
    // is not drawn in the caption.
    m.menu_file = bar->addMenu(QStringLiteral("文件(&F)"));
    m.menu_open = item(m.menu_file, QStringLiteral("打开音频文件"));
    m.menu_vorezu = item(m.menu_file, QStringLiteral("vorezu兼容方式打开音频文件"));
    m.menu_open_manywave = item(m.menu_file, QStringLiteral("打开多个音频"));
    m.menu_open_manynet2 = item(m.menu_file, QStringLiteral("打开网络列表"));
    m.menu_opennet = item(m.menu_file, QStringLiteral("打开网路文件"));
    m.menu_open_txtFILE = item(m.menu_file, QStringLiteral("打开文本文件"));
    m.menu_open_txtFILEtoTXTBOX = item(m.menu_file, QStringLiteral("打开文本文件到文本框"));
    m.menu_openEC = item(m.menu_file, QStringLiteral("阅读英汉文件"));
    m.menu_readen = item(m.menu_file, QStringLiteral("阅读英语文本"));
    m.menu_readen_concentence = item(m.menu_file, QStringLiteral("阅读英语文本_句子重复"));
    m.menu_readen_complex = item(m.menu_file, QStringLiteral("阅读复杂混合文本"));
    m.menu_readen_select = item(m.menu_file, QStringLiteral("阅读选择题"));
    m.menu_exit = item(m.menu_file, QStringLiteral("退出(&E)"));

    m.menu_repeat = bar->addMenu(QStringLiteral("重复(&R)"));
    // The two repeat modes are plain checkable actions with no action group, so nothing here keeps
    // them exclusive. The starting pair is whole-text on and per-paragraph off.
    m.menu_repeat_all = checkedItem(m.menu_repeat, QStringLiteral("全文重复"), true);
    m.menu_repeat_para = checkedItem(m.menu_repeat, QStringLiteral("按段重复"), false);

    m.menu_show = bar->addMenu(QStringLiteral("显示(&D)"));
    // Of the four display modes, only whole-text starts checked.
    m.menu_show_alltxt = checkedItem(m.menu_show, QStringLiteral("全文显示"), true);
    m.menu_show_para = checkedItem(m.menu_show, QStringLiteral("分段显示"), false);
    // A hidden item still exists and keeps its check state, so code can read or toggle it; it just
    // never appears in the menu. The same holds for the sentence mode below.
    m.menu_show_para->setVisible(false);
    m.menu_show_sentence = checkedItem(m.menu_show, QStringLiteral("逐句显示"), false);
    m.menu_show_sentence->setVisible(false);
    m.menu_show_alltxt_and_sentance = checkedItem(m.menu_show, QStringLiteral("全文逐句"), false);

    m.menu_txt = bar->addMenu(QStringLiteral("同步(&C)"));
    m.menu_insert = item(m.menu_txt, QStringLiteral("插入同步点"));
    m.menu_delete = item(m.menu_txt, QStringLiteral("清除同步点"));
    m.menu_asve = item(m.menu_txt, QStringLiteral("保存同步文本"));

    m.menu_song = bar->addMenu(QStringLiteral("歌曲(&M)"));
    m.menu_sing_0 = item(m.menu_song, QStringLiteral("歌手列表"));
    m.menu_song_0 = item(m.menu_song, QStringLiteral("歌曲列表"));
    m.menu_engsong = item(m.menu_song, QStringLiteral("英文歌曲"));

    m.MENU_SET = bar->addMenu(QStringLiteral("设置(&S)"));
    // The submenus of 设置 come from QMenu::addMenu, which owns the returned submenu. Their
    // checkable choices are added to the submenu, not to MENU_SET.
    m.menu_show_level = m.MENU_SET->addMenu(QStringLiteral("显示表面层次"));
    m.menu_show_0order = checkedItem(m.menu_show_level, QStringLiteral("显示在最前面"), false);
    // The normal stacking position starts checked, not the always-on-top one.
    m.menu_show_normal = checkedItem(m.menu_show_level, QStringLiteral("显示在正常位置"), true);
    m.menu_repeat_para_count = m.MENU_SET->addMenu(QStringLiteral("按段重复次数"));
    m.menu_repeat_para_count_2 = checkedItem(m.menu_repeat_para_count, QStringLiteral("2"), false);
    // The default repeat count is 3, out of the choices 2, 3, 5 and 8. The numbers exist only in
    // the captions and field names, so a handler must map the checked action to its count itself.
    m.menu_repeat_para_count_3 = checkedItem(m.menu_repeat_para_count, QStringLiteral("3"), true);
    m.menu_repeat_para_count_5 = checkedItem(m.menu_repeat_para_count, QStringLiteral("5"), false);
    m.menu_repeat_para_count_8 = checkedItem(m.menu_repeat_para_count, QStringLiteral("8"), false);
    m.menu_linkmaxdelay = m.MENU_SET->addMenu(QStringLiteral("连接最大延迟"));
    m.menu_linkmaxdelay10 = checkedItem(m.menu_linkmaxdelay, QStringLiteral("10秒"), false);
    // 15秒 is the default of the four delay choices; as with the counts, the seconds exist only in
    // the caption.
    m.menu_linkmaxdelay15 = checkedItem(m.menu_linkmaxdelay, QStringLiteral("15秒"), true);
    m.menu_linkmaxdelay20 = checkedItem(m.menu_linkmaxdelay, QStringLiteral("20秒"), false);
    m.menu_linkmaxdelay30 = checkedItem(m.menu_linkmaxdelay, QStringLiteral("30秒"), false);
    m.menu_wave_dir = m.MENU_SET->addMenu(QStringLiteral("音频文件目录"));
    // The Tovik directory starts as the checked audio directory, and the current directory starts
    // unchecked.
    m.menu_wave_dir_tovik = checkedItem(m.menu_wave_dir, QStringLiteral("Tovik目录"), true);
    m.menu_wave_dir_crrunt = checkedItem(m.menu_wave_dir, QStringLiteral("当前目录"), false);

    m.menu_in = bar->addMenu(QStringLiteral("收藏(&D)"));
    m.menu_zikao = item(m.menu_in, QStringLiteral("自考网站"));
    m.menu_zikaoban = item(m.menu_in, QStringLiteral("自考办站"));
    m.menu_english = item(m.menu_in, QStringLiteral("英语网站"));
    m.menu_book = item(m.menu_in, QStringLiteral("购书网站"));
    m.menu_vb = item(m.menu_in, QStringLiteral("编程网站"));
    m.menu_kaoyan = item(m.menu_in, QStringLiteral("考研网站"));
    m.menu_edu = item(m.menu_in, QStringLiteral("教育网站"));
    m.menu_college = item(m.menu_in, QStringLiteral("大学网站"));
    m.menu_lunwennet = item(m.menu_in, QStringLiteral("论文网站"));
    m.menu_netgb = item(m.menu_in, QStringLiteral("网上广播"));
    m.menu_search = item(m.menu_in, QStringLiteral("搜索网站"));
    m.menu_study = item(m.menu_in, QStringLiteral("软件下载"));
    m.menu_net_study = item(m.menu_in, QStringLiteral("网络教学"));
    m.menu_mein = item(m.menu_in, QStringLiteral("我的收藏"));
    m.menu_mymusic = item(m.menu_in, QStringLiteral("我的音乐"));

    m.menu_adid = bar->addMenu(QStringLiteral("附件(&A)"));
    m.menu_mumberchange = item(m.menu_adid, QStringLiteral("数字转换"));
    m.menu_DOUHAOchange = item(m.menu_adid, QStringLiteral("逗号转换"));
    m.menu_KUOHAOchange = item(m.menu_adid, QStringLiteral("括号转换"));
    m.menu_make_dic = item(m.menu_adid, QStringLiteral("字典生成机"));
    // The dictionary generator is created and then hidden. It keeps its place between the bracket
    // converter and the format conversions, but it is never shown.
    m.menu_make_dic->setVisible(false);
    m.menu_2tovik = item(m.menu_adid, QStringLiteral("当前网页转化为<Tovik>格式"));
    m.menu_2vorezu = item(m.menu_adid, QStringLiteral("当前网页转化为<vorezu>格式"));
    m.menu_tovik2vorezu = item(m.menu_adid, QStringLiteral("<Tovik>标记转化为<vorezu>标记"));
    m.menu_jichen = item(m.menu_adid, QStringLiteral("继承开始点"));
    m.menu_duandian = item(m.menu_adid, QStringLiteral("强制断点操作"));

    m.MENU_OTHER = bar->addMenu(QStringLiteral("其他(&O)"));
    m.menu_rowcell = item(m.MENU_OTHER, QStringLiteral("查区位码"));
    m.menu_yuyin = item(m.MENU_OTHER, QStringLiteral("语音识别"));
    m.menu_tovik_set = item(m.MENU_OTHER, QStringLiteral("Tovik设置"));
    m.MENU_FRIND = item(m.MENU_OTHER, QStringLiteral("盟军求救"));
    m.menu_dic = item(m.MENU_OTHER, QStringLiteral("Tovik字典"));
    m.menu_ihateenglish = item(m.MENU_OTHER, QStringLiteral("vorur"));
    m.menu_i_hate_read_english = item(m.MENU_OTHER, QStringLiteral("我恨读英语"));
    m.menu_i_love_read_english = item(m.MENU_OTHER, QStringLiteral("我爱读英语"));
    m.menu_stdy_bind = item(m.MENU_OTHER, QStringLiteral("学习资源绑定器"));
    // Disabled in the design, and nothing ever enables it.
    m.menu_download_played = item(m.MENU_OTHER, QStringLiteral("下载正在播放文件"));
    // Disabled in the design, and nothing ever enables it.
    m.menu_wave_class = item(m.MENU_OTHER, QStringLiteral("语音教室"));

    // The tools menu gets no items here; only its pointer is kept, so the menu can be filled
    // later.
    m.menu_toviktool = bar->addMenu(QStringLiteral("工具(&T)"));

    m.menu_helpHELP = bar->addMenu(QStringLiteral("帮助(&H)"));
    m.menu_ver = item(m.menu_helpHELP, QStringLiteral("版本"));
    m.menu_me = item(m.menu_helpHELP, QStringLiteral("作者"));
    m.menu_use = item(m.menu_helpHELP, QStringLiteral("Tovik帮助信息"));
    m.menu_error = item(m.menu_helpHELP, QStringLiteral("Tovik错误信息"));
    m.menu_useTTS = item(m.menu_helpHELP, QStringLiteral("TTS使用指南"));
    m.menu_lishui = item(m.menu_helpHELP, QStringLiteral("地方新闻网"));
    m.menu_mailtomirbel = item(m.menu_helpHELP, QStringLiteral("联系作者"));
    m.menu_tovikhome = item(m.menu_helpHELP, QStringLiteral("Tovik服务器1"));
    m.menu_mehome = item(m.menu_helpHELP, QStringLiteral("Tovik服务器2"));

    // Each pop-up is parented to the window and is not added to the bar, so it never appears in
    // the menu bar. The title passed in is the member's own name, not a caption.
    m.pop_menu_Cmd_web = popup(window, QStringLiteral("pop_menu_Cmd_web"));
    m.pop_menu_Cmd_web_readpage2 = item(m.pop_menu_Cmd_web, QStringLiteral("TTS读网页"));
    m.pop_menu_Cmd_web_readpage = item(m.pop_menu_Cmd_web, QStringLiteral("TTS读当前网页"));
    m.pop_menu_Cmd_web_readtext = item(m.pop_menu_Cmd_web, QStringLiteral("TTS读文本"));
    m.pop_menu_Cmd_web_readcentence = item(m.pop_menu_Cmd_web, QStringLiteral("TTS句读"));
    m.pop_menu_Cmd_web_readcomplex = item(m.pop_menu_Cmd_web, QStringLiteral("TTS读复杂混合文本"));
    m.pop_menu_Cmd_web_readselect = item(m.pop_menu_Cmd_web, QStringLiteral("TTS读选择题"));
    m.pop_menu_Cmd_web_settts = item(m.pop_menu_Cmd_web, QStringLiteral("TTS属性设置"));
    m.pop_menu_Cmd_web_stop = item(m.pop_menu_Cmd_web, QStringLiteral("TTS停止读"));

    // workmenu holds the about, exit and enter items, each disabled like the rest.
    m.workmenu = popup(window, QStringLiteral("workmenu"));
    m.workmenu_aboutme = item(m.workmenu, QStringLiteral("关于Tovik"));
    m.menu_outtovik = item(m.workmenu, QStringLiteral("退出Tovik"));
    m.menu_intovik = item(m.workmenu, QStringLiteral("进入Tovik"));

    m.settts = popup(window, QStringLiteral("settts"));
    m.pop_menu_set_tts = item(m.settts, QStringLiteral("设置TTS属性"));
    m.pop_menu_stop_tts = item(m.settts, QStringLiteral("TTS停止读"));

    m.pop_vorezu = popup(window, QStringLiteral("pop_vorezu"));
    m.vorezu_all = item(m.pop_vorezu, QStringLiteral("全选"));
    m.vorezu_cut = item(m.pop_vorezu, QStringLiteral("剪切"));
    m.vorezu_copy = item(m.pop_vorezu, QStringLiteral("复制"));
    m.vorezu_painst = item(m.pop_vorezu, QStringLiteral("粘贴"));
    m.vorezu_save = item(m.pop_vorezu, QStringLiteral("保存"));
    m.vorezu_bold = item(m.pop_vorezu, QStringLiteral("粗体"));
    m.vorezu_underline = item(m.pop_vorezu, QStringLiteral("下划"));
    // These two reading items belong to pop_vorezu, not to pop_menu_Cmd_web. An item's menu
    // follows the menu argument, not the prefix of its field name.
    m.pop_menu_Cmd_web_readtext2 = item(m.pop_vorezu, QStringLiteral("TTS读当前文本"));
    m.pop_menu_Cmd_web_readtextselect = item(m.pop_vorezu, QStringLiteral("TTS读当前选择的文本"));
    m.menu_marktosuperlink = item(m.pop_vorezu, QStringLiteral("标记为超级连接"));
    m.vorezu_dic = item(m.pop_vorezu, QStringLiteral("字典"));
    m.vorezu_netdic = item(m.pop_vorezu, QStringLiteral("网络字典"));

    m.pop_menu_cmd_open = popup(window, QStringLiteral("pop_menu_cmd_open"));
    m.pop_menu_open_singer = item(m.pop_menu_cmd_open, QStringLiteral("打开歌手列表"));
    m.pop_menu_open_song = item(m.pop_menu_cmd_open, QStringLiteral("打开歌曲列表"));
    m.pop_menu_open_netlist = item(m.pop_menu_cmd_open, QStringLiteral("打开网路列表"));
    m.pop_menu_open_keyword = item(m.pop_menu_cmd_open, QStringLiteral("打开关键字表"));

    // The search pop-up holds one word search followed by eight site searches.
    m.pop_menu_Cmd_searchsong = popup(window, QStringLiteral("pop_menu_Cmd_searchsong"));
    m.pop_menu_find_word = item(m.pop_menu_Cmd_searchsong, QStringLiteral("单词搜索"));
    m.pop_menu_Cmd_baidusearchnetpage = item(m.pop_menu_Cmd_searchsong, QStringLiteral("百度网页"));
    m.pop_menu_Cmd_googlesearchnetpage = item(m.pop_menu_Cmd_searchsong, QStringLiteral("GOOGLE搜索"));
    m.pop_menu_Cmd_searchsong_sohu = item(m.pop_menu_Cmd_searchsong, QStringLiteral("搜狐搜索"));
    m.pop_menu_Cmd_searchsong_easy = item(m.pop_menu_Cmd_searchsong, QStringLiteral("网易搜索"));
    m.pop_menu_Cmd_searchsong_tiger = item(m.pop_menu_Cmd_searchsong, QStringLiteral("雅虎搜索"));
    m.pop_menu_Cmd_searchsong_new = item(m.pop_menu_Cmd_searchsong, QStringLiteral("新浪搜索"));
    m.pop_menu_Cmd_menu_sogua = item(m.pop_menu_Cmd_searchsong, QStringLiteral("搜刮搜索"));
    // Hidden, and it does nothing.
    m.pop_menu_Cmd_searchsong_time = item(m.pop_menu_Cmd_searchsong, QStringLiteral("同时搜索"));
    m.pop_menu_Cmd_searchsong_time->setVisible(false);

    // This is the list panel's pop-up. Its twelve items start disabled like every other item, so
    // the menu shows only greyed entries until their handlers enable them.
    m.pop_menu = popup(window, QStringLiteral("pop_menu"));
    m.pop_menu_play = item(m.pop_menu, QStringLiteral("播放此曲"));
    m.pop_menu_playall = item(m.pop_menu, QStringLiteral("播放全部"));
    m.pop_menu_playselect = item(m.pop_menu, QStringLiteral("播放选中"));
    m.menu_circle = item(m.pop_menu, QStringLiteral("从此曲开始循环"));
    m.pop_menu_selectall = item(m.pop_menu, QStringLiteral("全部选"));
    m.pop_menu_selectno = item(m.pop_menu, QStringLiteral("全不选"));
    m.pop_menu_selectaear = item(m.pop_menu, QStringLiteral("部分选"));
    m.pop_menuin = item(m.pop_menu, QStringLiteral("导入"));
    m.pop_menuouttonettext = item(m.pop_menu, QStringLiteral("导出到网络课文"));
    m.pop_menuouttonetlist = item(m.pop_menu, QStringLiteral("导出到网络列表"));
    m.menu_add_myhear = item(m.pop_menu, QStringLiteral("添加到我喜欢听的歌"));
    m.pop_menu_downloandone = item(m.pop_menu, QStringLiteral("下载文件"));
}
