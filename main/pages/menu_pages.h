#pragma once
// The menu items that show a page, open a help page or the mail program outside the
// program, or answer that a feature is not there yet; and the switch of where the open
// dialogs start.

#include <QString>

struct MainContext;
class Navigation;

class MenuPages {
public:
    MenuPages(MainContext& m, Navigation& navigation);

    // A page of the program folder ("网站/英语网站.html") in the embedded browser; a
    // missing page shows the browser's own error page.
    void showSitePage(const QString& page);

    void menu_ver_Click();
    void menu_use_Click();
    void menu_error_Click();
    void menu_useTTS_Click();
    void menu_mailtomirbel_Click();
    void menu_tovikhome_Click();

    void menu_wave_dir_tovik_Click();
    void menu_wave_dir_crrunt_Click();

    void cmd_111111_Click();

private:
    void show(const QString& address);
    void setWaveDir(bool programFolders);

    MainContext& m_;
    Navigation& navigation_;
};
