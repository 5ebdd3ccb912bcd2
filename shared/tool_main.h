#pragma once
// The start of a tool with handshake files, from main() to the end of its event loop:
//
//   ToolMain tool(argc, argv, Frm_down::toolIdentity());
//   if (!tool.checkStart())
//       return ToolMain::kRefused;
//   Frm_down window(tool.frame(), tool.dialogs());
//   return tool.exec(window);
//
// The application, its title, the program folder, the settings and the message boxes
// exist from the constructor on; the refusals write nothing; exec() writes the ver file
// and the run file "1", shows the window, and writes the run file "0" however the event
// loop ends (the exit question, the end of the session, a termination signal).

#include "platform/runtime/program_folder.h"
#include "platform/runtime/settings.h"
#include "shared/tool_frame.h"
#include "platform/widgets/qt_dialogs.h"

#include <QApplication>

class ToolWindow;

class ToolMain {
public:
    // The exit code of a start refused by the single-instance or folder check.
    static constexpr int kRefused = 1;

    ToolMain(int& argc, char** argv, const ToolIdentity& identity);

    // The single-instance and folder refusals: false when the tool must end now; its
    // box has been answered and no handshake file written.
    bool checkStart();

    // `announce` false: the window's own set-up failed (the window has said so), so it
    // opens all the same but the ver and run files keep what they held.
    int exec(ToolWindow& window, bool announce = true);

    const ProgramFolder& folder() const { return frame_.folder(); }
    const Settings& settings() const { return settings_; }
    IDialogs& dialogs() { return dialogs_; }
    ToolFrame& frame() { return frame_; }

private:
    QApplication app_;
    Settings settings_;
    QtDialogs dialogs_;
    ToolFrame frame_;
};
