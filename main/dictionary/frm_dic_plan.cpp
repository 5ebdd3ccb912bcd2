// The dictionary window's Read mode: starting the reading plan, its Goto, its timer,
// Pause and Resume, and the settings frame "Read Word Setting".
#include "main/dictionary/dictionary_store.h"
#include "main/dictionary/frm_dic.h"
#include "main/program/globals.h"
#include "platform/dialogs.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/vb_error.h"
#include "platform/voice.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

// Turns the window's voice pointer into a reference and raises VB error 91 when it is null. Pause,
// Resume, the settings frame and OK then fail inside their guards instead of dereferencing null.
IVoice& voiceOf(IVoice* voice)
{
    if (!voice)
        vb::raise(91);  // the window's voice could not be made
    return *voice;
}

// How the settings frame writes a number: with the blank of a positive number in front.
QString withBlank(qint16 n) { return u' ' + QString::number(n); }

}  // namespace

// Read mode needs speech and a loaded own dictionary. Only then does it leave Goto, Pause and
// Resume usable and set dic_MODE to 2 and play_mod to 5. It emits readingPlanStarted before the
// plan restarts, so the main window's player is told to stop before the first word.
void Frm_dic::Option_READ_Click()
{
    s_.reporter.guarded(1, dictionaryContext(), [this] {
        if (!s_.g.tts_OK) {
            s_.store.dic_no_TTS();
            return;
        }
        loadDictionaryFirst();
        if (s_.store.mdic_NUM == 0) {
            message(QStringLiteral("dictionary can not load!"));
            return;
        }
        enableOnly({Cmd_goto, Cmd_pause, Cmd_resume});
        setAddWordFlag(false);
        s_.g.dic_MODE = 2;
        s_.g.play_mod = 5;
        emit readingPlanStarted();
        plan_.restart();
    });
}

// The number typed must lie in 1..mdic_NUM. With 300 words, typing 0 or 301 shows the error and
// leaves plan_START as it was. Otherwise the plan restarts from it and the entry at plan_NOW fills
// the word and meaning boxes, with the list meaning cleared.
void Frm_dic::planGoto()
{
    s_.reporter.guarded(1, QString(), [this] {
        const QString prompt = QStringLiteral("All words is") + withBlank(s_.store.mdic_NUM) +
                               QStringLiteral("\r\nThis plane will read 49 words\r\nplease input the start word number");
        const qint16 n = vb::cInt(s_.dialogs.inputBox(prompt, s_.g.app_TITLE, QStringLiteral("1")));
        if (n < 1 || n > s_.store.mdic_NUM) {
            message(QStringLiteral("number error!"));
            return;
        }
        s_.g.plan_START = n;
        plan_.restart();
        const dic_ENTRY& entry = s_.store.mdic_LIST[s_.g.plan_NOW];
        Text_en->setText(entry.word);
        text_ex->setText(entry.meaning);
        Text_cn->clear();
    });
}

void Frm_dic::Timer1_Timer()
{
    try {
        // Each tick hands the pause flag, the voice pointer (which may be null) and this window,
        // as its PlanDisplay, to the plan.
        plan_.tick(dic_PAUSE, dicVoice_.get(), *this);
    } catch (const vb::VbError&) {
        // The next tick tries again.
        setWindowTitle(QStringLiteral("ERROR IN TIMER1"));
    }
}

// The flag is set only after the voice has paused. With no voice the raise skips the assignment,
// so the timer keeps passing false.
void Frm_dic::Cmd_pause_Click()
{
    s_.reporter.guarded(1, QString(), [this] {
        voiceOf(dicVoice_.get()).pause();
        dic_PAUSE = true;
    });
}

// The flag is cleared before the voice resumes, so the timer passes false even when there is no
// voice to resume.
void Frm_dic::Cmd_resume_Click()
{
    s_.reporter.guarded(1, QString(), [this] {
        dic_PAUSE = false;
        voiceOf(dicVoice_.get()).resume();
    });
}

// The PlanDisplay callbacks let the plan write the three boxes, read the meaning text and select a
// span of it, without touching the widgets directly.
void Frm_dic::showPlanWord(const QString& word, const QString& meaning, const QString& listMeaning)
{
    Text_en->setText(word);
    text_ex->setText(meaning);
    Text_cn->setPlainText(listMeaning);
}

QString Frm_dic::meaningText() const { return text_ex->text(); }

void Frm_dic::selectMeaning(int start, int length) { text_ex->select(start, length); }

// The settings frame.

void Frm_dic::menu_read_set_Click()
{
    // Fills the frame from the globals: the repeat count with a leading blank, the slider from the
    // voice's rate, and one button in each option group. Each chosen button's handler then writes
    // its global back as 0 or 1, so a nonzero read_MEANING such as 2 becomes 1.
    s_.reporter.guarded(1, QString(), [this] {
        if (!s_.g.tts_OK) {
            s_.store.dic_no_TTS();
            return;
        }
        loadDictionaryFirst();
        if (s_.store.mdic_NUM == 0) {
            message(QStringLiteral("dictionary not load!"));
            return;
        }
        Frame_set->show();
        Text_repeat->setText(withBlank(s_.g.word_TIMES));
        Slider1->setValue(voiceOf(dicVoice_.get()).rate());
        QRadioButton* reading = s_.g.read_MEANING != 0 ? Option_READBOTH : Option_READENGLISH;
        reading->setChecked(true);
        reading == Option_READBOTH ? Option_READBOTH_Click() : Option_READENGLISH_Click();
        QRadioButton* kind = s_.g.plan_KIND != 0 ? Option_Complex : Option_Simple;
        kind->setChecked(true);
        kind == Option_Complex ? Option_Complex_Click() : Option_Simple_Click();
    });
}

void Frm_dic::Option_Simple_Click() { s_.g.plan_KIND = 0; }
void Frm_dic::Option_Complex_Click() { s_.g.plan_KIND = 1; }
void Frm_dic::Option_READENGLISH_Click() { s_.g.read_MEANING = 0; }
void Frm_dic::Option_READBOTH_Click() { s_.g.read_MEANING = 1; }

// A text that wordTimesIn accepts is lowered by one, but never below kFewestTimes. A text it
// rejects is replaced by the stored word_TIMES.
void Frm_dic::UpDown_repeat_DownClick()
{
    std::optional<qint16> n = ReadingPlan::wordTimesIn(Text_repeat->text());
    if (n && *n > ReadingPlan::kFewestTimes)
        --*n;
    Text_repeat->setText(withBlank(n.value_or(s_.g.word_TIMES)));
}

// Same as the down arrow, but it raises the count by one and stops at kMostTimes.
void Frm_dic::UpDown_repeat_UpClick()
{
    std::optional<qint16> n = ReadingPlan::wordTimesIn(Text_repeat->text());
    if (n && *n < ReadingPlan::kMostTimes)
        ++*n;
    Text_repeat->setText(withBlank(n.value_or(s_.g.word_TIMES)));
}

// The frame hides before the guard runs, so it closes even when the voice is missing. A rejected
// repeat text keeps the old word_TIMES. If Read mode is running (dic_MODE 2, play_mod 5),
// Option_READ_Click runs again so the plan restarts with the new settings.
void Frm_dic::Command_ok_Click()
{
    Frame_set->hide();
    s_.reporter.guarded(1, QString(), [this] {
        if (const std::optional<qint16> n = ReadingPlan::wordTimesIn(Text_repeat->text()))
            s_.g.word_TIMES = *n;
        voiceOf(dicVoice_.get()).setRate(Slider1->value());
    });
    if (s_.g.dic_MODE == 2 && s_.g.play_mod == 5)
        Option_READ_Click();
}

void Frm_dic::Command_exit_Click() { Frame_set->hide(); }
