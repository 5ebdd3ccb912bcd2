#pragma once
// The openers of the item-reading plans: each chooses a file, reads it, builds the plan's
// item table and starts the plan by setting play_mod; the reading loop does the rest.
// A lesson is cut or parsed before anything changes, so an opening that fails leaves the
// running plan, its tables and the text box as they were.

#include <QString>
#include <optional>

struct FileDialogRequest;
struct MainContext;
struct ReadingState;
class Speech;
class Transport;
class ViewSwitch;

class PlanOpeners {
public:
    PlanOpeners(MainContext& m, ReadingState& st, Speech& speech, ViewSwitch& view, Transport& transport);

    // "阅读英汉文件": an English-Chinese file, record by record (play_mod 0).
    void menu_openEC_Click();
    void open_FILEtxt(const QString& path);

    // "阅读英语文本_句子重复": a text, sentence by sentence (play_mod 4).
    void menu_readen_concentence_Click();

    // "阅读选择题": a choice lesson, question by question with the answers put in
    // (play_mod 3).
    void menu_readen_select_Click();

    // "阅读复杂混合文本": a mixed English-Chinese lesson, unit by unit (play_mod 6).
    void menu_readen_complex_Click();

private:
    // A lesson file's text and the text the box shows of it.
    struct Lesson {
        QString fileText;
        QString boxText;
    };
    // The lesson's texts; nullopt, after the empty-text message and with the box
    // emptied, when the box would show nothing.
    std::optional<Lesson> readLesson(const QString& path);
    void openEnCn(const QString& path);
    void openSentences(const QString& path);
    void openChoices(const QString& path);
    void openMixed(const QString& path);
    // Runs `open` on the file chosen with `request` once speech is known to work.
    void openChosen(const FileDialogRequest& request, void (PlanOpeners::*open)(const QString&));
    void clearLabels();

    MainContext& m_;
    ReadingState& st_;
    Speech& speech_;
    ViewSwitch& view_;
    Transport& transport_;
};
