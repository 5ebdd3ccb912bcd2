#pragma once
// The transport row's resume and stop (the player in the audio modes, both readers in the
// reading modes) and previous and next: one step through whatever play_mod runs (a record,
// an item, the whole text's sentences, a paragraph, a file, a play-list entry), or on the
// mark face the start-point and section marks of a vorezu lesson. Also the switch between
// the two faces ("音频工具") and "强制断点操作".

struct MainContext;
class PositionDisplay;
class Speech;
class SyncTexts;
class Transport;
class ViewSwitch;

class TransportButtons {
public:
    TransportButtons(MainContext& m, Speech& speech, ViewSwitch& view, Transport& transport, SyncTexts& syncTexts,
                     PositionDisplay& display);

    // Toggles the face in every play mode; back on the breakpoint face the four buttons are
    // disabled again only while paraBTN_ON forbids them.
    void cmd_waveTOOL_Click();
    // The breakpoint face with its four buttons enabled, also for a lesson with sync points.
    void menu_duandian_Click();

    void Cmd_replay_Click();
    void Cmd_stopread_Click();
    void Cmd_pre_Click() { step(-1); }
    void Cmd_next_Click() { step(+1); }
    // The play list's watchdogs move to the next entry whatever the face.
    void nextListEntry();

private:
    void step(int d);
    void markFace(int d);
    void paragraphStep(int d);
    void fileStep(int d);
    void listStep(int d);
    void enableFourButtons(bool on);

    MainContext& m_;
    Speech& speech_;
    ViewSwitch& view_;
    Transport& transport_;
    SyncTexts& syncTexts_;
    PositionDisplay& display_;
};
