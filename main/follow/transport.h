#pragma once
// The main window's player and transport buttons, as the openers of the other
// subsystems leave them when they start.

class Transport {
public:
    virtual ~Transport() = default;
    // Stops the player: kind 4 sets wave_PAUSE and clears tts_PAUSE (reading may start
    // after a stop), 5 sets both; any other kind does nothing.
    virtual void net_stop_play(int kind) = 0;
    // The start face of the six transport buttons (waveTOOL_mode 0): previous and next
    // record and the four breakpoint buttons.
    virtual void showRecordFace() = 0;
    // The mark face (waveTOOL_mode 1) of vorezu lessons and linked lessons: the section,
    // start-point and position marks and the new-word, wrong-word and note marks.
    virtual void showMarkFace() = 0;
    // Whether the four breakpoint buttons may be used (paraBTN_ON): the audio openers
    // allow them for a clip without sync times and forbid them for one with.
    virtual void setBreakpointButtons(bool on) = 0;
};
