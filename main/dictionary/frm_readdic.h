#pragma once
// The dictation window "vorur": drills the words of word list 1 in a spelling quiz (fill
// in the hidden letters of the word whose meaning is shown) and a multiple-choice quiz in
// either direction, over one word plan and one current word. It keeps no score. Made
// once and kept; every opening after a close loads it again, while the current word and
// the quiz state last as long as the program.

#include "main/dictionary/dictation_quiz.h"
#include "main/dictionary/dictionary_window_services.h"

#include <QMainWindow>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class Frm_readdic : public QMainWindow {
    Q_OBJECT
public:
    explicit Frm_readdic(const DictionaryWindowServices& services, QWidget* parent = nullptr);

    // The window's load, unless it is loaded: word list 1, the plan 1..49, one hidden
    // letter, the multiple-choice frame in front.
    void Form_Load();
    bool isLoaded() const { return loaded_; }

    void menu_alphabet_Click();
    void Cmd_next_Click();
    void Cmd_redo_Click();
    void Cmd_ok_Click();
    void Cmd_anser_Click();
    void Cmd_goto_Click();
    void OptionN_Click(int count);  // Option1..Option6
    void Text_a_Change(int index);
    void menu_selectCN_Click();
    void menu_selectEN_Click();
    void Cmd_enext_Click();
    void Cmd_eok_Click();
    void Cmd_egoto_Click();
    void menu_exit_Click();
    void menu_help_Click();

    QuizPlan plan;
    qint16 miss_NUM = 1;
    qint16 word_LEN = 0;
    std::array<bool, kLetterBoxes + 1> miss_MARK{};
    qint16 choice_MODE = 0;
    qint16 choice_RIGHT = 0;

    QGroupBox* Frame_alphabet;
    std::array<QLineEdit*, kLetterBoxes> Text_a;
    QPlainTextEdit* Text_cn;
    std::array<QRadioButton*, 6> Option;  // "1".."6"
    QLineEdit *Text_error, *Text_anser;
    QPushButton *Cmd_goto, *Cmd_redo, *Cmd_anser, *Cmd_next, *Cmd_ok;
    QGroupBox* Frame_e;
    QPlainTextEdit* Text_e;
    QLabel* Label_e;
    QGroupBox* Frame_ee;
    std::array<QRadioButton*, 4> Option_e;
    QLineEdit* Text_eerr;
    QPushButton *Cmd_eok, *Cmd_enext, *Cmd_egoto;
    QAction *menu_exit, *menu_alphabet, *menu_selectCN, *menu_selectEN, *menu_help;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildSpellingFrame(QWidget* area);
    void buildChoiceFrame(QWidget* area);
    void connectControls();
    void dealWord();
    void startChoices(qint16 mode);
    void showChoiceCaptions(qint16 mode);
    void buildQuestion();
    // Asks for a new plan start; false when the plan stayed.
    bool askPlanStart();
    bool wordListMissing();
    void message(const QString& text);

    DictionaryWindowServices s_;
    bool loaded_ = false;
    bool dealing_ = false;  // the window fills the letter boxes itself
};
