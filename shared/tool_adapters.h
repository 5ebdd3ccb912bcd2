#pragma once
// The adapters a tool program's windows are made with: the tool's entry makes the real
// ones (ToolMain), tests make fakes. A tool that plays or browses also gets the factory
// of its player or browser; the others leave them empty.

#include "platform/background_work.h"
#include "platform/player.h"
#include "platform/runtime/program_folder.h"

#include <functional>
#include <memory>

class IBrowser;
class IClock;
class IDialogs;
class IHttp;
class IRandom;
class IShell;
class ProgramSignatureCheck;
class Settings;

using BrowserFactory = std::function<std::unique_ptr<IBrowser>()>;

struct ToolAdapters {
    IHttp& http;
    IShell& shell;
    IDialogs& dialogs;
    IClock& clock;
    IRandom& random;
    const ProgramSignatureCheck& signature;
    const Settings& settings;
    IBackgroundWork& background;  // for the fetches that must not hold up a window
    ProgramFolder folder;
    PlayerFactory makePlayer = {};
    BrowserFactory makeBrowser = {};
};
