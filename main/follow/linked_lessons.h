#pragma once
// Linked lessons: a lesson text whose blue passages "<target>" are links. "我恨读英语"
// (play_mod 19) plays the media a link names, "我爱读英语" (play_mod 20) also shows the
// pages; the clip of the last link loops until another is chosen. "标记为超级连接" of the
// text box's pop-up makes the selection a link.

#include <QString>

struct MainContext;
class Navigation;
class Speech;
class Transport;
class ViewSwitch;

class LinkedLessons {
public:
    LinkedLessons(MainContext& m, Speech& speech, ViewSwitch& view, Navigation& navigation, Transport& transport);

    void menu_i_hate_read_english_Click();
    void menu_i_love_read_english_Click();
    void menu_marktosuperlink_Click();
    // A double-click at text position `at` in play_mod 19 or 20; the caller traps errors.
    void followLink(int at);

private:
    void open(const QString& folder, qint16 mode);
    void openLesson(const QString& path, qint16 mode);

    MainContext& m_;
    Speech& speech_;
    ViewSwitch& view_;
    Navigation& navigation_;
    Transport& transport_;
    // Where relative targets are found: the folder of the lesson opened.
    QString lessonFolder_;
};
