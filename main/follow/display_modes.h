#pragma once
// What repeats and what the text box and the label show while a lesson plays: the menus
// "重复(&R)" (whole clip or paragraph by paragraph) with the repeat count, and "显示(&D)"
// (whole text, whole text with the sentence playing, paragraph, paragraph with its
// sentences), and the whole-text subtitle that no menu reaches.

class QAction;
struct MainContext;
class PositionDisplay;
class SyncTexts;
class ViewSwitch;

class DisplayModes {
public:
    DisplayModes(MainContext& m, ViewSwitch& view, SyncTexts& syncTexts, PositionDisplay& display);

    void menu_repeat_all_Click();
    void menu_repeat_para_Click();
    void menu_repeat_para_count_2_Click() { repeatCount(2); }
    void menu_repeat_para_count_3_Click() { repeatCount(3); }
    void menu_repeat_para_count_5_Click() { repeatCount(5); }
    void menu_repeat_para_count_8_Click() { repeatCount(8); }

    void menu_show_alltxt_Click();
    void menu_show_alltxt_and_sentance_Click();
    void menu_show_para_Click();
    void menu_show_sentence_Click();
    void show_whole_subtitle();

private:
    void repeatCount(int times);
    // Checks `item` and unchecks the other display items.
    void checkDisplayItem(QAction* item);
    bool showParagraphAlone(QAction* item);
    bool refuse(const char* message);
    void setLabelSize(int points);

    MainContext& m_;
    ViewSwitch& view_;
    SyncTexts& syncTexts_;
    PositionDisplay& display_;
};
