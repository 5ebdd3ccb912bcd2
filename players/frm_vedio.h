#pragma once
// The audio-visual player's window: a square window at the top edge of the screen, above
// other windows, filled by one player with its picture, control panel and status bar. Its
// menus play TV channels, radio stations and typed addresses.

#include "shared/error_reporter.h"
#include "shared/tool_adapters.h"
#include "shared/tool_frame.h"
#include "shared/tool_window.h"

#include <QList>

#include <memory>

class QAction;
class QMenu;

class Frm_vedio : public ToolWindow {
    Q_OBJECT
public:
    static ToolIdentity toolIdentity();

    // Error 429 when the player cannot be made.
    Frm_vedio(ToolFrame& frame, const ToolAdapters& adapters, QWidget* parent = nullptr);
    ~Frm_vedio() override;

    // The window's own start steps, between the refusals and the handshake files. False
    // after an error, which has been shown; the window opens all the same.
    bool Form_Load();
    void Form_Resize();

    void net_open_net(const QString& NETurl, const QString& NETname);
    void open_tvVEDIO(const QString& address, const QString& tvname);
    void net_mirbel_msg();

    void MENU_RADIO1_Click(int index);
    void open_Click();
    void show_level1_Click();
    void show_level2_Click();
    void menu_exit_Click();

    IPlayer& RealAudio1() { return *player_; }
    QWidget* RealAudio1Display;
    QAction* show_level1;
    QAction* show_level2;
    QAction* menu_exit;
    QAction* open;
    QList<QAction*> tvItems;      // the channel items of the TV menu, after "打开网络地址"
    QList<QAction*> MENU_RADIO1;  // item 0 "广播电台", then the stations made at start
    QMenu* radioMenu;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const Settings& settings_;
    IClock& clock_;
    ErrorReporter reporter_;
    std::unique_ptr<IPlayer> player_;
};
