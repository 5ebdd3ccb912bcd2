#pragma once
// The browser side of the central area: the address box with its history of completed
// navigations, the loading indicator in the caption, the progress bar, the six toolbar
// buttons in browser view, opening a local page or a pasted address, and the menu items
// that open fixed sites.

#include "main/browse/navigation.h"

#include <QString>

struct MainContext;
class QPoint;
class ViewSwitch;

class AddressBar : public Navigation {
public:
    AddressBar(MainContext& m, ViewSwitch& view);

    void cboAddress_Click() override;
    void cboAddress_KeyPress(int keyAscii);
    void netopen_FILEpage(const QString& address) override;
    void netweb_help(const QString& name) override;

    void WebIE_NavigateComplete2(const QString& url);
    void WebIE_DownloadComplete();
    void WebIE_ProgressChange(int progress, int progressMax);
    void timTimer_Timer();

    // In browser view they act on the browser; their text-view commands come with the
    // text box's editing commands.
    void Cmd_back_Click();
    void cmd_go_Click();
    void cmd_stop_Click();
    void cmd_refrensh_Click();
    void cmd_home_Click();
    void cmd_search_Click();

    void CMD_OPEN_Click();
    void CMD_OPEN_MouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void Image3_Click();
    void menu_engsong_Click();
    void menu_lishui_Click();
    void menu_mehome_Click();

    // True while the navigate-complete handler rewrites the history.
    bool history_BUSY = false;

private:
    // Whether the button acts on the browser; if so the browser is made the central view.
    bool browserView();
    void go(const QString& address);
    QString titled(const QString& state) const;

    MainContext& m_;
    ViewSwitch& view_;
};
