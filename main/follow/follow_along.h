#pragma once
// Following recorded lessons in the main window: sync texts, the audio openers, the
// follow-along engine, the position bar with its marker, the repeat and display menus,
// the transport and breakpoint buttons, vorezu lessons with their A and B points, linked
// lessons and the play-list watchdogs, made once by the window. Also the answer to the
// player's error event.

#include "main/follow/ab_repeat.h"
#include "main/follow/audio_openers.h"
#include "main/follow/breakpoint_buttons.h"
#include "main/follow/display_modes.h"
#include "main/follow/follow_engine.h"
#include "main/follow/linked_lessons.h"
#include "main/follow/play_list_watch.h"
#include "main/follow/position_display.h"
#include "main/follow/sync_text_commands.h"
#include "main/follow/transport_buttons.h"
#include "main/follow/vorezu_lessons.h"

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
    TransportButtons& transport() { return transport_; }
    BreakpointButtons& breakpoints() { return breakpoints_; }
    VorezuLessons& vorezu() { return vorezu_; }
    LinkedLessons& linked() { return linked_; }
    AbRepeat& ab() { return ab_; }
    PlayListWatch& watch() { return watch_; }

    // The player reported an error: the box "err", never more than one at a time.
    void RealAudio1_OnErrorMessage();

private:
    MainContext& m_;
    SyncTexts syncTexts_;
    PositionDisplay display_;
    DisplayModes modes_;
    FollowEngine engine_;
    AudioOpeners openers_;
    TransportButtons transport_;
    BreakpointButtons breakpoints_;
    VorezuLessons vorezu_;
    LinkedLessons linked_;
    AbRepeat ab_;
    PlayListWatch watch_;
    bool errorShown_ = false;
};
