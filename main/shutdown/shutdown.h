#pragma once
// The one way the main program ends: the exit question, then the run file "0", the end
// of every transfer and of the window's work, a farewell saying, a spoken goodbye and, two
// seconds later, the end.
// The window's unload writes the run file "0" as well, for any other end.

#include <functional>

struct MainContext;
class Readers;

class Shutdown {
public:
    // `endAtOnce` leaves the program without running any further unload handler.
    Shutdown(MainContext& m, Readers& readers, std::function<void()> endAtOnce);

    // The window was asked to close, by whatever means. No keeps everything; Yes ends
    // the program (after the goodbye, from a timer). A request while the path runs is
    // ignored.
    void Form_QueryUnload();
    void Form_Unload();
    // "退出(&E)" and the tray's "退出Tovik": ask the window to close.
    void menu_exit_Click();
    void menu_outtovik_Click();

    bool exiting() const { return exiting_; }

private:
    MainContext& m_;
    Readers& readers_;
    std::function<void()> endAtOnce_;
    bool exiting_ = false;
};
