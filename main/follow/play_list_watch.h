#pragma once
// The two watchdogs of play lists and looped clips: every 300 ms a play list moves on near
// the end of its entry and the clip of a linked lesson or a binder entry starts again;
// every second the player's clip texts are set and an entry that does not get going is
// skipped after the connection delay of "连接最大延迟".

struct MainContext;
class QAction;
class TransportButtons;

class PlayListWatch {
public:
    PlayListWatch(MainContext& m, TransportButtons& transport);

    void Timer3_Timer();
    void Timer4_Timer();
    void menu_linkmaxdelay10_Click() { setDelay(10); }
    void menu_linkmaxdelay15_Click() { setDelay(15); }
    void menu_linkmaxdelay20_Click() { setDelay(20); }
    void menu_linkmaxdelay30_Click() { setDelay(30); }

private:
    void setDelay(int seconds);

    MainContext& m_;
    TransportButtons& transport_;
};
