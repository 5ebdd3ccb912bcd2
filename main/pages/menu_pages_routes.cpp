/*
 * Connects each Favourites and Help action, the open-dialog folder switch and the
 * not-yet-developed button to its MenuPages command. Every handler holds a plain pointer to pages,
 * so pages must stay alive as long as these connections can fire.
 */
#include "main/pages/menu_pages_routes.h"

#include "main/controls/main_controls.h"
#include "main/controls/wiring.h"
#include "main/pages/menu_pages.h"

#include <QAction>
#include <QToolButton>

void connectMenuPages(QObject* owner, const MainControls& ui, MenuPages& pages)
{
    MenuPages* p = &pages;
    const MainMenus& m = ui.menus;

    // The Favourites menu: each item shows its page of the "网站" folder.
    const struct {
        QAction* item;
        const char* page;
    } favourites[] = {
        {m.menu_zikao, "网站/自考网站.html"},    {m.menu_zikaoban, "网站/自考办.html"},
        {m.menu_english, "网站/英语网站.html"},  {m.menu_book, "网站/书店网站.html"},
        {m.menu_vb, "网站/vb编程网站.html"},     {m.menu_kaoyan, "网站/考研网站.html"},
        {m.menu_edu, "网站/教育网站.html"},      {m.menu_college, "网站/大学网站.html"},
        {m.menu_lunwennet, "网站/论文网.html"},  {m.menu_netgb, "网站/网上广播.html"},
        {m.menu_search, "网站/搜索软件.html"},   {m.menu_study, "网站/软件下载.htm"},
        {m.menu_net_study, "网站/网络教学.htm"}, {m.menu_mein, "网站/我的收藏.html"},
        {m.menu_mymusic, "网站/我的音乐.html"},
    };
    for (const auto& f : favourites)
        wire(owner, f.item, [p, page = QString::fromUtf8(f.page)] { p->showSitePage(page); });

    wire(owner, m.menu_ver, [p] { p->menu_ver_Click(); });
    wire(owner, m.menu_use, [p] { p->menu_use_Click(); });
    wire(owner, m.menu_error, [p] { p->menu_error_Click(); });
    wire(owner, m.menu_useTTS, [p] { p->menu_useTTS_Click(); });
    wire(owner, m.menu_mailtomirbel, [p] { p->menu_mailtomirbel_Click(); });
    wire(owner, m.menu_tovikhome, [p] { p->menu_tovikhome_Click(); });
    wire(owner, m.menu_wave_dir_tovik, [p] { p->menu_wave_dir_tovik_Click(); });
    wire(owner, m.menu_wave_dir_crrunt, [p] { p->menu_wave_dir_crrunt_Click(); });

    // The button is enabled here, so once this runs a click answers with the not-yet-developed
    // message box.
    ui.cmd_111111->setEnabled(true);
    QObject::connect(ui.cmd_111111, &QToolButton::clicked, owner, [p] { p->cmd_111111_Click(); });
}
