#pragma once
// The dictionary window: finds words in the own dictionary and word list 1 and speaks
// them with its own voice, reads the reading plan, and adds words to the user's own
// dictionary file. Made once and kept; closing it unloads it (its voice and timer go)
// and the next use loads it again. It reaches the main window through its signal only.

#include "main/dictionary/dictionary_window_services.h"
#include "main/dictionary/reading_plan.h"

#include <QMainWindow>
#include <memory>

class IVoice;
class QAction;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
class QToolButton;
class RichTextBox;

class Frm_dic : public QMainWindow, private PlanDisplay {
    Q_OBJECT
public:
    explicit Frm_dic(const DictionaryWindowServices& services, QWidget* parent = nullptr);
    ~Frm_dic() override;

    // The window's load, unless it is loaded: caption, Add Word position, word list 1, its
    // voice, every button usable and no mode chosen, the timer running.
    void Form_Load();
    bool isLoaded() const { return loaded_; }
    // Releases the voice and stops the timer; the window closing does this.
    void Form_Unload();

    // A lookup of the main window: the word and its meaning, the list meaning cleared.
    void showLookup(const QString& word, const QString& meaning);

    void Option_check_Click();
    void Option_checkread_Click();
    void Option_add_Click();
    void Option_READ_Click();
    void Cmd_find_Click();
    void Text_en_KeyPress(int keyAscii);
    void Cmd_read_Click();
    void Cmd_add_Click();
    void Cmd_clear_Click();
    void Cmd_goto_Click();
    void Cmd_next_Click();
    void Cmd_pre_Click();
    void Cmd_paste_Click();
    void Cmd_pause_Click();
    void Cmd_resume_Click();
    void Timer1_Timer();

    void menu_read_set_Click();
    void Option_Simple_Click();
    void Option_Complex_Click();
    void Option_READENGLISH_Click();
    void Option_READBOTH_Click();
    void UpDown_repeat_DownClick();
    void UpDown_repeat_UpClick();
    void Command_ok_Click();
    void Command_exit_Click();

    void MENU_LEVEL_TOP_Click();
    void MENU_LEVEL_normal_Click();
    void MENU_HELP_HELP_Click();
    void MENU_HELP_about_Click();
    void menu_exit_Click();

    bool dic_PAUSE = false;

    QRadioButton *Option_check, *Option_checkread, *Option_READ, *Option_add;
    QLineEdit* Text_en;
    QPlainTextEdit* Text_cn;
    RichTextBox* text_ex;
    QPushButton *Cmd_find, *Cmd_read, *Cmd_add, *Cmd_clear, *Cmd_goto, *Cmd_next, *Cmd_pre, *Cmd_paste,
            *Cmd_pause, *Cmd_resume;
    QGroupBox* Frame_set;
    QRadioButton *Option_Simple, *Option_Complex, *Option_READENGLISH, *Option_READBOTH;
    QSlider* Slider1;
    QLineEdit* Text_repeat;
    QToolButton *UpDown_repeat_up, *UpDown_repeat_down;
    QPushButton *Command_ok, *Command_exit;
    QTimer* Timer1;
    QAction *menu_exit, *menu_read_set, *MENU_LEVEL_TOP, *MENU_LEVEL_normal, *MENU_HELP_about, *MENU_HELP_HELP;

signals:
    // The reading plan took over the play mode: the main window's player must stop.
    void readingPlanStarted();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectControls();
    QList<QPushButton*> workButtons() const;
    void enableOnly(const QList<QPushButton*>& usable);
    // The meaning box's Add Word flag: it takes typing only while words are added.
    void setAddWordFlag(bool on);
    // Loads the own dictionary when it is not, with the two load triggers disabled.
    void loadDictionaryFirst();
    void showWordToAdd();
    bool addEntry();
    void planGoto();
    void addWordGoto();
    void keepOnTop(bool onTop);
    QString dictionaryContext() const;
    void message(const QString& text, bool critical = false);

    // PlanDisplay
    void showPlanWord(const QString& word, const QString& meaning, const QString& listMeaning) override;
    QString meaningText() const override;
    void selectMeaning(int start, int length) override;

    DictionaryWindowServices s_;
    ReadingPlan plan_;
    std::unique_ptr<IVoice> dicVoice_;
    bool loaded_ = false;
};
