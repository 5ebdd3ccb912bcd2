/*
 * Builds the player, then the browser, then the main window from the adapters, and runs the
 * window's load, showing the window only when the load returns true. A std::exception from these
 * steps, including the error raised when the player factory returns null, drops the window and
 * takes the player-missing path. That path shows a message, opens a help page and ends the program
 * two seconds later through the event loop.
 */
#include "main/startup/program_start.h"

#include "platform/browser.h"
#include "platform/dialogs.h"
#include "main/window/frm_netplay.h"
#include "platform/runtime/vb_error.h"
#include "shared/error_reporter.h"
#include "shared/shell_open.h"

#include <QCoreApplication>

TovikProgram::TovikProgram(TovikAdapters adapters) : a_(std::move(adapters)) {}

TovikProgram::~TovikProgram() = default;

void TovikProgram::Main()
{
    try {
        QString why;
        player_ = a_.makePlayer(PlayerPanels::None, &why);
        if (!player_)
            vb::raise(429);  // the component cannot create its object
        browser_ = a_.makeBrowser();
        window_ = std::make_unique<Frm_netplay>(MainServices{a_.voices, *player_, *browser_, a_.http, a_.dialogs,
                                                             a_.shell, a_.clock, a_.random, a_.settings, a_.folder,
                                                             a_.lockFolder, a_.screenSize, a_.end});
        if (window_->Form_Load())
            window_->show();
    } catch (const std::exception&) {
        window_.reset();
        playerMissing();
    }
}

void TovikProgram::playerMissing()
{
    a_.dialogs.messageBox(QStringLiteral("你需要先安装realONEplay播放器。\r\n本程序要调用他的内核。本次运行将结束！"),
                          MsgButtons::Ok, MsgIcon::Exclamation);
    const ErrorReporter reporter(a_.dialogs, {});
    netnetopen_FILEpageIE(a_.shell, a_.dialogs, reporter, a_.folder.path(QStringLiteral("帮助/no_realplay.htm")));
    a_.end.wait(2, QCoreApplication::instance(), a_.end.exit);
}
