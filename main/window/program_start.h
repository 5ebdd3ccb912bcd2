#pragma once
// The program's entry: makes the player, the browser and the main window, whose load
// then runs. When the player cannot be made (or the first load steps fail) the user is
// told to install it, its help page opens, and the program ends two seconds later.

#include "main/program/adapters.h"
#include "platform/player.h"

#include <QString>
#include <functional>
#include <memory>

class Frm_netplay;
class IBrowser;

using BrowserFactory = std::function<std::unique_ptr<IBrowser>()>;

// The adapters that exist before the window, and how to make the two it holds.
struct TovikAdapters {
    PlayerFactory makePlayer;
    BrowserFactory makeBrowser;
    MainAdapters adapters;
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
