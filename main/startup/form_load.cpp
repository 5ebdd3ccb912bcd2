/*
 * Runs the main window's load in a fixed order: it sets the title, version and host settings,
 * writes the version and run handshake files, then tries speech, then does the single-instance
 * check and the rest of the window's set-up. Speech and the later set-up each sit in their own try
 * block. A speech failure still lets the window load, while a later run-time error is reported and
 * skips the steps after it. The Subsystems bundle supplies every collaborator, including the work
 * area and the callback that ends the program at once.
 */
#include "main/startup/form_load.h"

#include "main/browse/navigation.h"
#include "main/follow/transport.h"
#include "main/layout/main_layout.h"
#include "main/program/context.h"
#include "main/program/farewell.h"
#include "main/program/start_values.h"
#include "main/reading/readers.h"
#include "main/reading/reading_aloud.h"
#include "main/reading/voice_settings.h"
#include "main/tools/tools_menu.h"
#include "main/tray/tray_and_level.h"
#include "platform/dialogs.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/vb_error.h"
#include "platform/voice.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/image_list.h"
#include "shared/error_reporter.h"
#include "shared/handshake.h"
#include "shared/single_instance.h"

#include <QComboBox>
#include <QMainWindow>
#include <QToolButton>

FormLoad::FormLoad(MainContext& m, Subsystems subsystems) : m_(m), p_(std::move(subsystems)) {}

bool FormLoad::Form_Load()
{
    Globals& g = m_.g;
    g.app_TITLE = QStringLiteral("Tovik(Ver5.89)");
    m_.setCaption(g.app_TITLE);
    g.app_VER = Globals::kAppVersion;
    g.tool_HOST = m_.settings.get(Setting::ToolHost);
    g.site_HOST = m_.settings.get(Setting::SiteHost);
    bool installShown = false;
    set_ver(m_.folder.verFile(QStringLiteral("Tovik")), g.app_VER);
    // The run file reads "1" while the program runs; both the exit question's Yes path and the
    // window's unload write "0" back.
    set_run(m_.folder.runFile(QStringLiteral("Tovik")), QStringLiteral("1"));

    try {
        // setUpVoices may set installShown, and a true value later keeps the home page from being
        // opened.
        p_.voice.setUpVoices(installShown);
        p_.readers.english().speak(drawPhrase(m_.random, greetingPhrases()));
        // Reached only when the voices and the greeting both succeeded, so a speech failure leaves
        // read_times as it was.
        g.read_times = 3;
    } catch (const vb::VbError&) {
        // No speech for this run; the steps above are not tried again.
        p_.voice.speechFailure(installShown);
    }

    try {
        if (!p_.instance.acquire()) {
            m_.dialogs.messageBox(QStringLiteral("本程序的一个实例已经运行\r\n本次运行将被取消！\r\n"
                                                 "用鼠标右击任务栏右边的唱片进出！"),
                                  MsgButtons::Ok, MsgIcon::Exclamation);
            // Returning false after ending keeps the caller from showing the window.
            p_.endAtOnce();
            return false;
        }
        p_.tray.addTrayIcon();
        // The screen less any desktop panels, so the window starts whole inside it.
        const QRect area = p_.workArea();
        p_.layout.applyScreenLayout(area.width(), area.height(), area.topLeft());
        buttonFaces();
        setStartValues(m_.g, m_.f);
        p_.layout.net_setREAL(0);
        if (!installShown) {
            QString home = g.site_HOST;
            // A site host ending in "/" loses that one character before it goes into the address
            // box and is navigated to.
            if (home.endsWith(u'/'))
                home.chop(1);
            m_.ui.cboAddress->setEditText(home);
            p_.navigation.cboAddress_Click();
        }
        m_.f.paraBTN_ON = true;
        g.play_mod = -1;
        p_.reading.opennot_readENGLISH();
        p_.reading.opennot_readCHINESE();
        p_.tools.load_tovik_tool();
    } catch (const vb::VbError& e) {
        m_.reporter.net_ERR_center(1, e.number(), e.description(), QString());
    }
    return true;
}

void FormLoad::buttonFaces()
{
    MainControls& ui = m_.ui;
    setPicture(ui.Cmd_back, picture::Back);
    setPicture(ui.cmd_go, picture::Forward);
    setPicture(ui.cmd_stop, picture::StopLoading);
    setPicture(ui.cmd_refrensh, picture::Refresh);
    setPicture(ui.cmd_home, picture::Home);
    setPicture(ui.cmd_search, picture::Search);
    setPicture(ui.cmd_web, picture::MouthRest);
    setPicture(ui.cmd_check, picture::SwitchView);
    setPicture(ui.cmd_music, picture::SongPage);
    setPicture(ui.CMD_OPEN, picture::OpenPage);

    p_.transport.showRecordFace();
}
