#include "main/window/program_start.h"

#include "main/window/frm_netplay.h"
#include "platform/browser.h"
#include "platform/dialogs.h"
#include "platform/mpv/arriving_player.h"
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
        window_ = std::make_unique<Frm_netplay>(a_.adapters, *player_, *browser_);
        if (!window_->Form_Load())
            return;
    } catch (const std::exception&) {
        window_.reset();
        playerMissing();
        return;
    }
    window_->show();
    // The player arrives behind the window; without it the program ends as it would have
    // before showing it. The window stays, hidden, so that its unload marks the end.
    whenPlayerArrives(*player_, player_.get(), [] {},
                      [this](const QString&) {
                          window_->hide();
                          playerMissing();
                      });
}

void TovikProgram::playerMissing()
{
    MainAdapters& a = a_.adapters;
    a.dialogs.messageBox(QStringLiteral("你需要先安装realONEplay播放器。\r\n本程序要调用他的内核。本次运行将结束！"),
                         MsgButtons::Ok, MsgIcon::Exclamation);
    const ErrorReporter reporter(a.dialogs, {});
    netnetopen_FILEpageIE(a.shell, a.dialogs, reporter, a.folder.path(QStringLiteral("帮助/no_realplay.htm")));
    a.end.wait(2, QCoreApplication::instance(), a.end.exit);
}
