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

private:
    MainContext& m_;
};
