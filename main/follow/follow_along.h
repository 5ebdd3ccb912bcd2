#pragma once
// Following recorded lessons in the main window: sync texts, the audio openers, the
// follow-along engine, the position bar with its marker, and the repeat and display
// menus, made once by the window. Also the answer to the player's error event.

#include "main/follow/audio_openers.h"
#include "main/follow/display_modes.h"
#include "main/follow/follow_engine.h"
#include "main/follow/position_display.h"
#include "main/follow/sync_text_commands.h"

struct MainContext;
class Navigation;
class Speech;
class Transport;
class ViewSwitch;

class FollowAlong {
public:
    FollowAlong(MainContext& m, Speech& speech, ViewSwitch& view, Navigation& navigation, Transport& transport);

    SyncTexts& syncTexts() { return syncTexts_; }
    PositionDisplay& display() { return display_; }
    DisplayModes& modes() { return modes_; }
    FollowEngine& engine() { return engine_; }
    AudioOpeners& openers() { return openers_; }

    // The player reported an error: the box "err", never more than one at a time.
    void RealAudio1_OnErrorMessage();

private:
    MainContext& m_;
    SyncTexts syncTexts_;
    PositionDisplay display_;
    DisplayModes modes_;
    FollowEngine engine_;
    AudioOpeners openers_;
    bool errorShown_ = false;
};
