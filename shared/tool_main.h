#pragma once
// The start of a tool with handshake files, from main() to the end of its event loop:
//
//   ToolMain tool(argc, argv, Frm_down::toolIdentity(), prepareWebEngine);
//   if (!tool.checkStart())
//       return ToolMain::kRefused;
//   ToolAdapters adapters = tool.adapters();
//   adapters.makeBrowser = ...;
//   Frm_down window(tool.frame(), adapters);
//   return tool.exec(window);
//
// What must precede the application object (the browser's set-up) runs first; the
// application, its title, the program folder, the settings, the message boxes and the
// real adapters exist from the constructor on; the refusals write nothing; exec() writes
// the ver file and the run file "1", shows the window, and writes the run file "0" and
// ends every transfer however the event loop ends (the exit question, the end of the
// session, a signal).

#include "platform/background_work.h"
#include "platform/clock.h"
#include "platform/curl/curl_http.h"
#include "platform/random.h"
#include "platform/runtime/program_folder.h"
#include "platform/runtime/settings.h"
#include "platform/shell/desktop_shell.h"
#include "platform/signature/program_signature.h"
#include "platform/widgets/qt_dialogs.h"
#include "shared/tool_adapters.h"
#include "shared/tool_frame.h"

#include <QApplication>
#include <functional>

class ToolWindow;

class ToolMain {
public:
    // The exit code of a start refused by the single-instance or folder check.
    static constexpr int kRefused = 1;

    ToolMain(int& argc, char** argv, const ToolIdentity& identity, const std::function<void()>& beforeApplication = {});

    // The single-instance and folder refusals: false when the tool must end now; its
    // box has been answered and no handshake file written.
    bool checkStart();

    // `announce` false: the window's own set-up failed (the window has said so), so it
    // opens all the same but the ver and run files keep what they held.
    int exec(ToolWindow& window, bool announce = true);

    // The real adapters, without player and browser.
    ToolAdapters adapters();

    const ProgramFolder& folder() const { return frame_.folder(); }
    const Settings& settings() const { return settings_; }
    IDialogs& dialogs() { return dialogs_; }
    ToolFrame& frame() { return frame_; }

private:
    struct Before {
        explicit Before(const std::function<void()>& run);
    };

    Before before_;
    QApplication app_;
    Settings settings_;
    QtDialogs dialogs_;
    ToolFrame frame_;
    CurlHttp http_;
    DesktopShell shell_;
    SystemClock clock_;
    ClockSeededRandom random_;
    ProgramSignatureCheck signature_;
    // Last, so that it ends first and its fetches (ended with the loop) end while the
    // fetcher still exists.
    ThreadWork background_;
};
