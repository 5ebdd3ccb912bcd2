#pragma once
// The program's entry: makes the player, the browser and the main window, whose load
// then runs. When the player cannot be made (or the first load steps fail) the user is
// told to install it, its help page opens, and the program ends two seconds later.

#include "main/program/context.h"
#include "platform/player.h"

#include <functional>
#include <memory>

class Frm_netplay;

// The adapters that exist before the window, and how to make the two it holds.
struct TovikAdapters {
    PlayerFactory makePlayer;
    std::function<std::unique_ptr<IBrowser>()> makeBrowser;
    IVoiceEngine& voices;
    IHttp& http;
    IDialogs& dialogs;
    IShell& shell;
    IClock& clock;
    IRandom& random;
    const Settings& settings;
    ProgramFolder folder;
    QString lockFolder;
    std::function<QSize()> screenSize;
    ProgramEnd end = ProgramEnd::eventLoop();
};

class TovikProgram {
public:
    explicit TovikProgram(TovikAdapters adapters);
    ~TovikProgram();

    // Runs inside the event loop, which the refusals and the failure path leave.
    void Main();

    Frm_netplay* window() const { return window_.get(); }
    IPlayer* player() const { return player_.get(); }

private:
    void playerMissing();

    TovikAdapters a_;
    // Destroyed in reverse: the window (with the browser's view put back) first, then
    // the browser with its profile, then the player.
    std::unique_ptr<IPlayer> player_;
    std::unique_ptr<IBrowser> browser_;
    std::unique_ptr<Frm_netplay> window_;
};
