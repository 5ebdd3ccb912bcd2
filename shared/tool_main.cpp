#include "shared/tool_main.h"

#include "shared/program_title.h"
#include "platform/runtime/termination_signals.h"
#include "shared/tool_window.h"

ToolMain::ToolMain(int& argc, char** argv, const ToolIdentity& identity)
    : app_(argc, argv),
      settings_(Settings::load(ProgramFolder::ofApplication())),
      dialogs_(toolProgramTitle(identity.name, identity.version)),
      frame_(identity, ProgramFolder::ofApplication(), dialogs_)
{
    QApplication::setApplicationName(identity.name);
    // Before the first box: a session that ends while a refusal is shown ends the box too.
    quitOnTerminationSignals(app_);
}

bool ToolMain::checkStart() { return frame_.checkStart(); }

int ToolMain::exec(ToolWindow& window, bool announce)
{
    if (announce)
        frame_.announce();
    // The end of the loop is the window's unload, whatever ended it.
    QObject::connect(&app_, &QCoreApplication::aboutToQuit, &app_, [this] { frame_.Form_Unload(); });
    window.show();
    return app_.exec();
}
