#pragma once
// Lessons in the vorezu mark format: "vorezu兼容方式打开音频文件" plays an audio file in
// play_mod 18 with its same-name ".rtf" (and the time list in it), or with the template
// "配置/temp.rtf" followed by its sync text, whose sync marks become vorezu point marks.
// Also the menu items that convert the sync marks of the text box and that turn the page
// shown in the browser into a lesson text or a vorezu text.

#include <QString>

struct MainContext;
class PositionDisplay;
class Speech;
class SyncTexts;
class Transport;
class ViewSwitch;

class VorezuLessons {
public:
    VorezuLessons(MainContext& m, Speech& speech, ViewSwitch& view, Transport& transport, PositionDisplay& display);

    void menu_vorezu_Click();
    void openLesson(const QString& audioPath);

    // The time list of `text` into the paragraph table.
    void read_vorezu_msg(const QString& text);
    // The times of the sync marks of a sync text into the paragraph table: syncFlag 1 when
    // marks were read; plainFlag 1 when the text has none, 0 when it is empty or the scan
    // failed ("分段时发生错误！").
    void net_open_para_txt_file_TOVIK2VOREZU(const QString& text, qint16& syncFlag, qint16& plainFlag);
    // Rewrites the sync marks of the text box as point marks, without a message.
    void tovikMARK2vorezu();
    // "<Tovik>标记转化为<vorezu>标记".
    void menu_tovik2vorezu_Click();
    // "当前网页转化为<Tovik>格式" and "当前网页转化为<vorezu>格式".
    void menu_2tovik_Click();
    void menu_2vorezu_Click();

private:
    // The sync marks rewritten; their number, or -1 after a time that is not a number.
    int rewriteMarks();
    void loadText(const QString& audioPath);
    void convertSyncText(const QString& syncText);
    void showTextBox();
    void savePage(bool asVorezu, const QString& pageText);
    QString templatePath() const;

    MainContext& m_;
    Speech& speech_;
    ViewSwitch& view_;
    Transport& transport_;
    PositionDisplay& display_;
};
