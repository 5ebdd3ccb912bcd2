/*
 * Menu commands that either show an address in the embedded browser, by putting it into the
 * address box and then running the address box's click, or open a help page or a mail address
 * through the shell outside the program. The open-dialog folder switch keeps the shared wave_DIR
 * flag and its two menu checks in step.
 */
#include "main/pages/menu_pages.h"

#include "main/browse/navigation.h"
#include "main/program/context.h"
#include "platform/dialogs.h"
#include "platform/runtime/file_queries.h"
#include "platform/runtime/settings.h"
#include "platform/shell.h"
#include "platform/widgets/history_combo_box.h"
#include "shared/error_reporter.h"
#include "shared/shell_open.h"

#include <QAction>
#include <QComboBox>

MenuPages::MenuPages(MainContext& m, Navigation& navigation) : m_(m), navigation_(navigation) {}

void MenuPages::show(const QString& address)
{
    // The address is set as the box's edit text before the click runs, so the shown address also
    // stands in the address box.
    m_.ui.cboAddress->setEditText(address);
    navigation_.cboAddress_Click();
}

void MenuPages::showSitePage(const QString& page) { show(m_.folder.path(page)); }

void MenuPages::menu_ver_Click()
{
    const QString version = QString::number(m_.g.app_VER);
    const QString local = m_.folder.path(QStringLiteral("帮助/版本说明") + version + QStringLiteral(".htm"));
    // The local version notes come first: with version 589 a local page ending in 589.htm is shown
    // if it exists, else the site's help/verreadme589.htm.
    show(files::fileExists(local) ? local : m_.g.site_HOST + QStringLiteral("help/verreadme") + version + QStringLiteral(".htm"));
}

void MenuPages::menu_use_Click()
{
    netnetopen_FILEpageIE(m_.shell, m_.dialogs, m_.reporter, m_.g.site_HOST + QStringLiteral("help/help.htm"));
}

void MenuPages::menu_error_Click()
{
    netnetopen_FILEpageIE(m_.shell, m_.dialogs, m_.reporter, m_.g.site_HOST + QStringLiteral("help/error.htm"));
}

void MenuPages::menu_useTTS_Click()
{
    // The speech guide is a page of ours where a compiled help file used to be.
    netnetopen_FILEpageIE(m_.shell, m_.dialogs, m_.reporter, m_.folder.path(QStringLiteral("帮助/speech.htm")));
}

void MenuPages::menu_mailtomirbel_Click()
{
    // A failure to open the mail address goes to the error reporter in mode 1.
    m_.reporter.guarded(1, QStringLiteral("  "), [this] {
        m_.shell.open(QStringLiteral("mailto:") + m_.settings.get(Setting::ContactAddress));
    });
}

void MenuPages::menu_tovikhome_Click()
{
    QString home = m_.g.site_HOST;
    // A site_HOST ending in "/" is shown without that last slash; one without it is shown as it
    // is.
    if (home.endsWith(u'/'))
        home.chop(1);
    show(home);
}

void MenuPages::setWaveDir(bool programFolders)
{
    // The two items are always checked as opposites, so they act as one choice between the
    // program's folders and the current folder.
    m_.f.wave_DIR = programFolders;
    m_.ui.menus.menu_wave_dir_tovik->setChecked(programFolders);
    m_.ui.menus.menu_wave_dir_crrunt->setChecked(!programFolders);
}

void MenuPages::menu_wave_dir_tovik_Click() { setWaveDir(true); }

void MenuPages::menu_wave_dir_crrunt_Click() { setWaveDir(false); }

void MenuPages::cmd_111111_Click() { m_.dialogs.messageBox(QStringLiteral("目前还没有开发此功能！")); }
