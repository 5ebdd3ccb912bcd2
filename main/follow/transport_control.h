#pragma once
// The transport row of the main window as far as the other subsystems' openers use it:
// stopping the player and the buttons' start face.

#include "main/follow/transport.h"

struct MainContext;

class TransportControl : public Transport {
public:
    explicit TransportControl(MainContext& m);

    void net_stop_play(int kind) override;
    void showRecordFace() override;
    void setBreakpointButtons(bool on) override;
    // The breakpoint commands have been connected to the four buttons; until then they
    // stay disabled whatever paraBTN_ON says, so they are never silently inert.
    void breakpointCommandsConnected() { breakpointCommands_ = true; }

private:
    MainContext& m_;
    bool breakpointCommands_ = false;
};
