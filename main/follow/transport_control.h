#pragma once
// The transport row's two faces and the player's stop, as the openers of every subsystem
// use them.

#include "main/follow/transport.h"

struct MainContext;

class TransportControl : public Transport {
public:
    explicit TransportControl(MainContext& m);

    void net_stop_play(int kind) override;
    void showRecordFace() override;
    void showMarkFace() override;
    void setBreakpointButtons(bool on) override;

private:
    MainContext& m_;
};
