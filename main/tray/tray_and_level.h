#pragma once
// The tray icon with its menu, hiding the minimised window to the tray, the window level
// (kept above other windows or not) and the two small boxes: the about box and the
// play-mode box behind CMD_ABOUT.

#include <QString>

struct MainContext;
class QSystemTrayIcon;

class TrayAndLevel {
public:
    explicit TrayAndLevel(MainContext& m);
    ~TrayAndLevel();

    // Adds the tray icon once, where the desktop has a tray; its tip is the program
    // title cut to the tip's 63 characters.
    void addTrayIcon();
    bool hasTrayIcon() const;
    static QString trayTip(const QString& title);

    // The window was minimised: with a tray icon it leaves the taskbar.
    void Form_Resize();
    void menu_intovik_Click();
    void workmenu_aboutme_Click();
    void menu_show_0order_Click();
    void menu_show_normal_Click();
    void CMD_ABOUT_Click();

    void net_show_msg(const QString& text);
    void net_about_msg();
    QString aboutText() const;

private:
    MainContext& m_;
    QSystemTrayIcon* tray_ = nullptr;
};
