/*
 * Handles the browser half of the central area. Navigating from the address box starts the timer,
 * shows the browser over the text box and hands it the box's text. The timer then shows the
 * connecting state in the caption until the browser is idle, and writes the final address back.
 * Each completed navigation moves its URL to the top of the box's history, with history_BUSY set
 * so those changes do not navigate again. The toolbar buttons act only while the browser is
 * visible, and the menu items, the open button and the paste button all end in the same navigation
 * path.
 */
#include "main/browse/address_bar.h"

#include "main/browse/no_text_page.h"
#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "platform/browser.h"
#include "platform/dialogs.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QTimer>
#include <limits>

AddressBar::AddressBar(MainContext& m, ViewSwitch& view) : m_(m), view_(view) {}

// The caption is the app title, four spaces, then the state, such as the page name or the
// connecting text.
QString AddressBar::titled(const QString& state) const { return m_.g.app_TITLE + QStringLiteral("    ") + state; }

void AddressBar::cboAddress_Click()
{
    // Ignores the selection changes made while the history is being rewritten.
    if (history_BUSY)
        return;
    try {
        m_.ui.timTimer->start();
        m_.browser.setVisible(true);
        m_.ui.rtfTEXT->hide();
        m_.browser.navigate(m_.ui.cboAddress->currentText());
        view_.check_webTXT(0);
    } catch (const vb::VbError& e) {
        m_.dialogs.messageBox(e.description());
    }
}

void AddressBar::cboAddress_KeyPress(int keyAscii)
{
    // 13 is the carriage return key code, sent for Return.
    if (keyAscii == 13)
        cboAddress_Click();
}

void AddressBar::go(const QString& address)
{
    m_.ui.cboAddress->setEditText(address);
    cboAddress_Click();
}

void AddressBar::netopen_FILEpage(const QString& address)
{
    // A failure is passed to the reporter under this method's name.
    m_.reporter.guarded(1, QStringLiteral("netopen_FILEpage"), [&] { go(address); });
}

void AddressBar::netweb_help(const QString& name) { ::netweb_help(m_.folder, m_.settings, name); }

void AddressBar::WebIE_NavigateComplete2(const QString&)
{
    // Every step goes on after a failure of the one before.
    try {
        m_.setCaption(titled(m_.browser.locationName()));
    } catch (const vb::VbError&) {
    }
    QComboBox* box = m_.ui.cboAddress;
    const QString current = m_.browser.locationUrl();
    // An exact, case-sensitive match is removed first, so each address appears once, newest at the
    // top.
    const int found = box->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The flag makes cboAddress_Click return if these insert and select changes reach it.
    history_BUSY = true;
    if (found >= 0)
        box->removeItem(found);
    box->insertItem(0, current);
    box->setCurrentIndex(0);
    history_BUSY = false;
}

void AddressBar::WebIE_DownloadComplete()
{
    try {
        m_.setCaption(titled(m_.browser.locationName()));
    } catch (const vb::VbError&) {
    }
}

void AddressBar::WebIE_ProgressChange(int progress, int progressMax)
{
    // Zero or negative values leave the bar as it is.
    if (progress <= 0 || progressMax <= 0)
        return;
    // The product is computed in 64 bits so it cannot overflow: 1,500 of 3,000 gives 150,000 /
    // 3,000 = 50. A product above the 32-bit range is reported and fills the bar, and a progress
    // above the maximum is capped at 100.
    const qint64 scaled = qint64(progress) * 100;
    if (scaled > std::numeric_limits<qint32>::max()) {
        m_.dialogs.messageBox(QStringLiteral("web页长度超出本程序表示能力！"));
        m_.ui.ProgressBar_file->setValue(100);
        return;
    }
    m_.ui.ProgressBar_file->setValue(static_cast<int>(qMin<qint64>(scaled / progressMax, 100)));
}

void AddressBar::timTimer_Timer()
{
    try {
        // While the browser is busy, the caption shows the connecting state and the timer keeps
        // ticking. The first idle tick stops the timer and shows the address in the caption and
        // the box.
        if (m_.browser.busy()) {
            m_.setCaption(titled(QStringLiteral("正在连接")));
            return;
        }
        m_.ui.timTimer->stop();
        const QString address = m_.browser.locationUrl();
        m_.setCaption(titled(address));
        m_.ui.cboAddress->setEditText(address);
    } catch (const vb::VbError&) {
        // A failing tick ends quietly; the next one tries again.
    }
}

bool AddressBar::browserView()
{
    // With the browser hidden, the button does nothing here.
    if (!m_.browser.visible())
        return false;
    m_.f.web_VIEW = true;
    m_.ui.rtfTEXT->hide();
    return true;
}

void AddressBar::Cmd_back_Click()
{
    if (!browserView())
        return;
    try {
        m_.browser.goBack();
    } catch (const vb::VbError&) {
        m_.dialogs.messageBox(QStringLiteral("没有上一页！！"));
    }
}

void AddressBar::cmd_go_Click()
{
    if (!browserView())
        return;
    try {
        m_.browser.goForward();
    } catch (const vb::VbError&) {
        m_.dialogs.messageBox(QStringLiteral("没有下一页！！"));
    }
}

void AddressBar::cmd_stop_Click()
{
    if (!browserView())
        return;
    try {
        m_.ui.timTimer->stop();
        m_.browser.stop();
    } catch (const vb::VbError&) {
        m_.dialogs.messageBox(QStringLiteral("无法停止！！"));
    }
}

void AddressBar::cmd_refrensh_Click()
{
    if (!browserView())
        return;
    try {
        m_.browser.refresh();
    } catch (const vb::VbError&) {
        m_.dialogs.messageBox(QStringLiteral("无法刷新！！"));
    }
}

void AddressBar::cmd_home_Click()
{
    if (!browserView())
        return;
    try {
        m_.browser.goHome();
    } catch (const vb::VbError&) {
        m_.dialogs.messageBox(QStringLiteral("无法打开主页！！"));
    }
}

void AddressBar::cmd_search_Click()
{
    if (!browserView())
        return;
    // Opens the configured search page through the normal navigation path.
    go(m_.settings.get(Setting::SearchBaiduMp3));
}

void AddressBar::CMD_OPEN_Click()
{
    // The chosen local file is opened the same way as a typed address.
    m_.withChosenFile(m_.openRequest(QStringLiteral("请选择你要打开文件"), QStringLiteral("网站"),
                                     QStringLiteral("网页文件*.html*.htm|*.html;*.htm;|任意文件*.*|*.*")),
                      [this](const QString& path) { go(path); });
}

void AddressBar::CMD_OPEN_MouseDown(Qt::MouseButton button, const QPoint& globalPos)
{
    // A right press pops up the button's menu at the pointer.
    if (button == Qt::RightButton)
        m_.ui.menus.pop_menu_cmd_open->popup(globalPos);
}

void AddressBar::Image3_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // Only text on the clipboard is accepted, and text equal to the box's current address is
        // not opened again.
        if (!data || !data->hasText()) {
            m_.dialogs.messageBox(QStringLiteral("粘贴板无文本！"));
            return;
        }
        const QString text = data->text();
        if (text == m_.ui.cboAddress->currentText())
            return;
        if (text.size() >= 9 && text.size() <= 250) {
            const QString scheme = text.left(4).toLower();
            if (scheme == QLatin1String("http") || scheme == QLatin1String("file"))
                go(text);
            else
                m_.dialogs.messageBox(QStringLiteral("粘贴板内容根本不是地址！"));
        } else {
            m_.dialogs.messageBox(QStringLiteral("地址太长！\r\n或粘贴板内容根本不是地址！"));
        }
    });
}

// Unlike the other two menu items, this one goes through netopen_FILEpage, so a failure reaches
// the reporter.
void AddressBar::menu_engsong_Click() { netopen_FILEpage(m_.settings.get(Setting::EnglishSongsPage)); }

void AddressBar::menu_lishui_Click() { go(m_.settings.get(Setting::RegionalNewsPage)); }

void AddressBar::menu_mehome_Click()
{
    // A trailing slash is dropped from the tool host before navigating.
    QString home = m_.g.tool_HOST;
    if (home.endsWith(u'/'))
        home.chop(1);
    go(home);
}
