#pragma once
// The A and B points of a vorezu lesson ("设置开始点", "设置结束点", "继承开始点") and the
// double-click in the text box, which acts on the mark under the click: in a vorezu lesson
// a point mark plays from its time and a section mark starts the A-B loop, in a lesson
// with its sync text a sync mark jumps to its paragraph, in a linked lesson a link is
// followed.

struct MainContext;
class LinkedLessons;
class PositionDisplay;
class SyncTexts;

class AbRepeat {
public:
    AbRepeat(MainContext& m, SyncTexts& syncTexts, PositionDisplay& display, LinkedLessons& links);

    void cmd_vorezustart_Click();
    void Cmd_vorezuend_Click();
    void menu_jichen_Click();
    // `at`: the text position double-clicked; the box has selected the word there.
    void rtfTEXT_DblClick(int at);

private:
    enum class Point { Start, End, CarryOver };
    void setPoint(Point point);
    void vorezuMark(int at);
    void syncMark(int at);

    MainContext& m_;
    SyncTexts& syncTexts_;
    PositionDisplay& display_;
    LinkedLessons& links_;
};
