#pragma once
// The four breakpoint buttons of the transport row and "按现在的分段播放". On the breakpoint
// face they set, insert, clear and save breakpoints (as a sync header in front of a text
// file); on the mark face of a vorezu lesson they write the position mark and toggle the
// new-word, wrong-word and note marks of the selection.

struct MainContext;
class PositionDisplay;
class SyncTexts;

class BreakpointButtons {
public:
    BreakpointButtons(MainContext& m, SyncTexts& syncTexts, PositionDisplay& display);

    void Cmd_setpara_Click();
    void Cmd_insertpara_Click();
    void Cmd_deletepara_Click();
    void Cmd_savepara_Click();
    void Cmd_paraplay_Click();

private:
    enum class Button { Set, Insert, Clear, Save };
    void click(Button button);
    void breakpointFace(Button button);
    void markFace(Button button);
    void saveHeader();

    MainContext& m_;
    SyncTexts& syncTexts_;
    PositionDisplay& display_;
};
