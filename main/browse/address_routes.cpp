/*
 * Wires the browser's signals, the timer, the address box, the toolbar buttons and three menu
 * items to the address bar's handlers. Each connection uses owner as its context object, so Qt
 * drops it when owner is destroyed. The lambdas hold a raw pointer to the address bar, which must
 * therefore outlive owner's connections.
 */
#include "main/browse/address_routes.h"

#include "main/browse/address_bar.h"
#include "main/controls/main_controls.h"
#include "platform/browser.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/mouse_press.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

void connectAddressBar(QObject* owner, const MainControls& ui, IBrowser& browser, AddressBar& address)
{
    AddressBar* a = &address;
    // Completed navigations and downloads update the caption and the history, and progress drives
    // the bar.
    QObject::connect(&browser, &IBrowser::navigateComplete, owner, [a](const QString& url) { a->WebIE_NavigateComplete2(url); });
    QObject::connect(&browser, &IBrowser::downloadComplete, owner, [a] { a->WebIE_DownloadComplete(); });
    QObject::connect(&browser, &IBrowser::progressChange, owner,
                     [a](int p, int max) { a->WebIE_ProgressChange(p, max); });
    QObject::connect(ui.timTimer, &QTimer::timeout, owner, [a] { a->timTimer_Timer(); });
    // Choosing a history item navigates directly; cboAddress_Click ignores it while history_BUSY
    // is set.
    QObject::connect(ui.cboAddress, &HistoryComboBox::chosen, owner, [a] { a->cboAddress_Click(); });
    // Return and keypad Enter reach the line edit however the box got the focus (a
    // focused combo box hands its keys to the line edit past any event filter).
    QObject::connect(ui.cboAddress, &HistoryComboBox::enterPressed, owner, [a] { a->cboAddress_KeyPress(13); });
    QObject::connect(ui.Cmd_back, &QToolButton::clicked, owner, [a] { a->Cmd_back_Click(); });
    QObject::connect(ui.cmd_go, &QToolButton::clicked, owner, [a] { a->cmd_go_Click(); });
    QObject::connect(ui.cmd_stop, &QToolButton::clicked, owner, [a] { a->cmd_stop_Click(); });
    QObject::connect(ui.cmd_refrensh, &QToolButton::clicked, owner, [a] { a->cmd_refrensh_Click(); });
    QObject::connect(ui.cmd_home, &QToolButton::clicked, owner, [a] { a->cmd_home_Click(); });
    QObject::connect(ui.cmd_search, &QToolButton::clicked, owner, [a] { a->cmd_search_Click(); });
    QObject::connect(ui.CMD_OPEN, &QToolButton::clicked, owner, [a] { a->CMD_OPEN_Click(); });
    QObject::connect(ui.Image3, &QToolButton::clicked, owner, [a] { a->Image3_Click(); });
    // Presses on the open button are also watched so that a right press can pop up its menu.
    onMousePress(ui.CMD_OPEN, [a](Qt::MouseButton b, const QPoint& at) { a->CMD_OPEN_MouseDown(b, at); });

    const MainMenus& m = ui.menus;
    // These three menu items are enabled here, once their handlers are being attached.
    for (QAction* item : {m.menu_engsong, m.menu_lishui, m.menu_mehome})
        item->setEnabled(true);
    QObject::connect(m.menu_engsong, &QAction::triggered, owner, [a] { a->menu_engsong_Click(); });
    QObject::connect(m.menu_lishui, &QAction::triggered, owner, [a] { a->menu_lishui_Click(); });
    QObject::connect(m.menu_mehome, &QAction::triggered, owner, [a] { a->menu_mehome_Click(); });
}
