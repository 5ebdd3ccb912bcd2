#include "shared/tool_main.h"

#include "platform/runtime/start_marks.h"
#include "platform/runtime/termination_signals.h"
#include "platform/widgets/toolkit_texts.h"
#include "shared/program_title.h"
#include "shared/tool_window.h"

#include <clocale>

ToolMain::Before::Before(const std::function<void()>& run)
{
    if (run)
        run();
}

ToolMain::ToolMain(int& argc, char** argv, const ToolIdentity& identity, const std::function<void()>& beforeApplication)
    : before_(beforeApplication),
      app_(argc, argv),
      settings_(Settings::load(ProgramFolder::ofApplication())),
      dialogs_(toolProgramTitle(identity.name, identity.version)),
      frame_(identity, ProgramFolder::ofApplication(), dialogs_),
      http_(frame_.folder()),
      signature_(http_, settings_)
{
    QApplication::setApplicationName(identity.name);
    loadChineseToolkitTexts(app_);
    // libmpv works only with the C number format; the application object has just set
    // the user's.
    std::setlocale(LC_NUMERIC, "C");
    // Before the first box: a session that ends while a refusal is shown ends the box too.
    quitOnTerminationSignals(app_);
}

bool ToolMain::checkStart() { return frame_.checkStart(); }

ToolAdapters ToolMain::adapters()
{
    return {http_, shell_, dialogs_, clock_, random_, signature_, settings_, background_, frame_.folder()};
}

int ToolMain::exec(ToolWindow& window, bool announce)
{
    if (announce)
        frame_.announce();
    // The end of the loop is the window's unload, whatever ended it; the transfers still
    // running end with it, so that no worker keeps the process (and its lock) alive.
    QObject::connect(&app_, &QCoreApplication::aboutToQuit, &app_, [this] {
        http_.endTransfers();
        frame_.Form_Unload();
    });
    startMarkOnFirstPaint(&window, "window");
    window.show();
    return app_.exec();
}
