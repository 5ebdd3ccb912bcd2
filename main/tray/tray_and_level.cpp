#include "main/tray/tray_and_level.h"

#include "main/program/context.h"
#include "platform/dialogs.h"
#include "platform/runtime/settings.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/window_layer.h"

#include <QAction>
#include <QMainWindow>
#include <QSystemTrayIcon>
#include <QTimer>

TrayAndLevel::TrayAndLevel(MainContext& m) : m_(m) {}

TrayAndLevel::~TrayAndLevel() = default;

QString TrayAndLevel::trayTip(const QString& title)
{
    // The tip field holds 64 characters with the closing NUL.
    return title.left(63);
}

void TrayAndLevel::addTrayIcon()
{
    if (tray_ || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    tray_ = new QSystemTrayIcon(m_.window.windowIcon(), &m_.window);
    tray_->setToolTip(trayTip(m_.g.app_TITLE));
    // The right button opens the tray menu; other clicks on the icon do nothing.
    tray_->setContextMenu(m_.ui.menus.workmenu);
    tray_->show();
}

bool TrayAndLevel::hasTrayIcon() const { return tray_ != nullptr; }

void TrayAndLevel::Form_Resize()
{
    if (!m_.window.isMinimized() || !tray_ || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    // Hidden after the state change has been handled, or the window system would show
    // the minimised window again.
    QTimer::singleShot(0, &m_.window, [this] {
        if (m_.window.isMinimized())
            m_.window.hide();
    });
}

void TrayAndLevel::menu_intovik_Click()
{
    // Normal: neither minimised nor maximised, with the size and place it had.
    m_.window.setWindowState(Qt::WindowNoState);
    m_.window.show();
    m_.window.activateWindow();
}

void TrayAndLevel::workmenu_aboutme_Click() { net_about_msg(); }

void TrayAndLevel::menu_show_0order_Click()
{
    windowlayer::setTopMost(m_.window, true);
    m_.ui.menus.menu_show_normal->setChecked(false);
    m_.ui.menus.menu_show_0order->setChecked(true);
}

void TrayAndLevel::menu_show_normal_Click()
{
    windowlayer::setTopMost(m_.window, false);
    m_.ui.menus.menu_show_normal->setChecked(true);
    m_.ui.menus.menu_show_0order->setChecked(false);
}

void TrayAndLevel::CMD_ABOUT_Click() { net_show_msg(QString::number(m_.g.play_mod)); }

void TrayAndLevel::net_show_msg(const QString& text) { m_.dialogs.messageBox(text); }

QString TrayAndLevel::aboutText() const
{
    const QStringList lines = {
        m_.g.app_TITLE + QStringLiteral("——自学考试英语学习实验程序"),
        QStringLiteral("作者：Tovik开发组（通信地址：学苑路1号 Tovik工作室）"),
        QStringLiteral("联系邮箱：") + m_.settings.get(Setting::ContactAddress),
        QStringLiteral("作者本人也是自学考试的考生，"),
        QStringLiteral("在备考英语的路上写下了这个程序。"),
        QStringLiteral("本程序是一次毕业设计的实验。"),
        QStringLiteral("自考考生和其他英语学习者可以免费使用。"),
        QStringLiteral("禁止以营利为主要目的传播本程序。"),
        QStringLiteral("谨以此献给Tovik学习网和它的每一位学员。"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

void TrayAndLevel::net_about_msg() { m_.dialogs.messageBox(aboutText(), MsgButtons::Ok, MsgIcon::Exclamation); }
