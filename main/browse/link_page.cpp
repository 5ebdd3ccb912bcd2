/*
 * Adds the address in the address box to a local link page. The click handler checks only whether
 * the browser is visible. The adding step runs under the reporter's guard: it asks for the page
 * file, then for a name, and appends an escaped link in the page's own encoding.
 */
#include "main/browse/link_page.h"

#include "main/browse/link_page_file.h"
#include "main/program/context.h"
#include "platform/browser.h"
#include "platform/runtime/file_queries.h"
#include "platform/runtime/text_file.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/history_combo_box.h"
#include "shared/error_reporter.h"

#include <QComboBox>

LinkPage::LinkPage(MainContext& m) : m_(m) {}

void LinkPage::CMD_SHAKHAND_Click()
{
    if (m_.browser.visible())
        net_ADD_pagelink();
    else
        m_.dialogs.messageBox(QStringLiteral("没有看见网页！"), MsgButtons::Ok, MsgIcon::Critical);
}

void LinkPage::net_ADD_pagelink()
{
    m_.reporter.guarded(1, QString(), [&] {
        const QString address = m_.ui.cboAddress->currentText();
        if (address.isEmpty())
            return;
        FileDialogRequest request{QStringLiteral("保存本页连接到"), QStringLiteral("主页文件*.htm*.html|*.htm;*.html"), 1,
                                  m_.folder.path(QStringLiteral("网站")), m_.f.pagelink_FILE};
        request.askOverwrite = false;
        const QString path = m_.dialogs.saveFile(request);
        // The path is stored before the existence check. The raise below ends the lambda, so
        // moving this line after it would lose the chosen file as the next default.
        m_.f.pagelink_FILE = path;
        if (!files::fileExists(path))
            vb::raise(vb::kFileNotFound);
        // The input box is filled with the browser's location name. An empty answer ends the
        // lambda before the file is read, so the page is left untouched.
        const QString name =
            m_.dialogs.inputBox(QStringLiteral("输入你要保存的连接中文名字"), QString(), m_.browser.locationName());
        if (name.isEmpty())
            return;
        // The whole file is read and rewritten, with the link after its old bytes. The encoding is
        // chosen from those old bytes.
        textfile::writeBytes(path, withPageLink(textfile::readBytes(path), address, name));
    });
}
