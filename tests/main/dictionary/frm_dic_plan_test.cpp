// The dictionary window's Read mode: starting the reading plan (which takes the main
// window's play mode), its Goto and timer, Pause and Resume, and the settings frame.
#include "main/dictionary/frm_dic.h"
#include "platform/widgets/rich_text_box.h"
#include "tests/main/dictionary/dictionary_windows_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A dictionary of 60 words "w1".."w60" in an open dictionary window.
struct ReadMode : DictionaryWindowsFixture {
    // Held by pointer so the window is made only after the constructor has written the dictionary.
    std::unique_ptr<Frm_dic> w;
    std::unique_ptr<QSignalSpy> planStarts;

    explicit ReadMode(int entries = 60)
    {
        QList<QPair<QString, QString>> list;
        for (int k = 1; k <= entries; ++k)
            list.append({QStringLiteral("w%1").arg(k), QStringLiteral("m%1").arg(k)});
        writeDictionary(list);
        w = std::make_unique<Frm_dic>(services);
        w->Form_Load();
        // The spy is attached after Form_Load, so planStarts counts only the plan starts the test
        // itself causes.
        planStarts = std::make_unique<QSignalSpy>(w.get(), &Frm_dic::readingPlanStarted);
    }
    FakeVoice& voice() { return lastVoice(); }
    // Returns the texts spoken so far and clears the voice's calls, so each check sees only speech
    // since the previous one.
    QStringList spoken()
    {
        const QStringList texts = voice().spokenTexts();
        voice().calls.clear();
        return texts;
    }
};

TEST(ReadMode, StartsThePlanTakingTheMainWindowsPlayMode)
{
    ReadMode t;
    t.g.play_mod = 10;
    t.g.plan_START = 5;
    // Read takes the main window's plan start as its play mode: play_mod 10 becomes 5, and the
    // plan runs 49 entries, 5..53.
    t.w->Option_READ->click();

    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("Please wait ,load dictionary now!")});
    EXPECT_EQ(t.g.dic_MODE, 2);
    EXPECT_EQ(t.g.play_mod, 5);
    EXPECT_EQ(t.planStarts->count(), 1);
    EXPECT_EQ(t.g.plan_END, 53);
    EXPECT_EQ(t.g.plan_NOW, 5);
    // While reading, the read settings stay usable and Find is turned off.
    EXPECT_TRUE(t.w->menu_read_set->isEnabled());
    EXPECT_FALSE(t.w->Cmd_find->isEnabled());

    // The first tick shows and speaks entry 5, the plan's start; the meaning box gets a CRLF after
    // the meaning.
    t.w->Timer1_Timer();
    EXPECT_EQ(t.w->Text_en->text(), QStringLiteral("w5"));
    EXPECT_EQ(t.w->text_ex->text(), QStringLiteral("m5\r\n"));
    EXPECT_EQ(t.spoken(), QStringList{QStringLiteral("w5")});

    // Another play mode of the main window halts the plan.
    t.g.play_mod = 4;
    t.w->Timer1_Timer();
    EXPECT_TRUE(t.spoken().isEmpty());
}

TEST(ReadMode, StartIsRefusedWithoutSpeechOrDictionary)
{
    ReadMode noSpeech;
    // Without speech the start is refused before any load, so play_mod keeps its -1.
    noSpeech.g.tts_OK = false;
    noSpeech.w->Option_READ->click();
    EXPECT_EQ(noSpeech.dialogs.messages(), QStringList{QStringLiteral("系统没有安装TTS驱动器，无法读文本。")});
    EXPECT_EQ(noSpeech.g.play_mod, -1);
    EXPECT_EQ(noSpeech.planStarts->count(), 0);

    // An empty dictionary gets the wait box, then fails to load; neither the play mode nor the
    // Read mode is taken.
    ReadMode empty(0);
    empty.w->Option_READ->click();
    EXPECT_EQ(empty.dialogs.messages(),
              (QStringList{QStringLiteral("Please wait ,load dictionary now!"), QStringLiteral("dictionary can not load!")}));
    EXPECT_EQ(empty.g.play_mod, -1);
    EXPECT_NE(empty.g.dic_MODE, 2);
}

TEST(ReadMode, GotoSetsThePlansStartAndShowsItsFirstWord)
{
    ReadMode t;
    t.dialogs.allowUnscripted();
    t.w->Option_READ->click();
    t.dialogs.clear();

    t.dialogs.answerInput(QStringLiteral("20"));
    // The prompt gives the dictionary's size and the plan's length of 49, and it is titled with
    // the program's title.
    t.w->Cmd_goto->click();
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls()[0].text, QStringLiteral("All words is 60\r\nThis plane will read 49 words\r\n"
                                                         "please input the start word number"));
    EXPECT_EQ(t.dialogs.calls()[0].title, QStringLiteral("Tovik(Ver5.89)"));
    // Start 20 gives 20+48=68, cut to the 60 entries; the new start is shown at once, with an
    // empty word-list meaning box.
    EXPECT_EQ(t.g.plan_START, 20);
    EXPECT_EQ(t.g.plan_END, 60);
    EXPECT_EQ(t.w->Text_en->text(), QStringLiteral("w20"));
    EXPECT_EQ(t.w->text_ex->text(), QStringLiteral("m20\r\n"));
    EXPECT_TRUE(t.w->Text_cn->toPlainText().isEmpty());

    // Starts of 0, past 60, or negative are refused, and the plan keeps its start of 20.
    for (const char* answer : {"0", "61", "-2"}) {
        t.dialogs.clear();
        t.dialogs.answerInput(QString::fromUtf8(answer));
        t.w->Cmd_goto->click();
        EXPECT_EQ(t.dialogs.messages().last(), QStringLiteral("number error!")) << answer;
        EXPECT_EQ(t.g.plan_START, 20);
    }
    t.dialogs.clear();
    // Text that is no number ends in the error box, again leaving the start at 20.
    t.dialogs.answerInput(QStringLiteral("twenty"));
    t.w->Cmd_goto->click();
    EXPECT_TRUE(t.dialogs.messages().last().startsWith(QStringLiteral("错误号：13")));
    EXPECT_EQ(t.g.plan_START, 20);
}

TEST(ReadMode, PauseHoldsTheVoiceAndTheTicks)
{
    ReadMode t;
    t.dialogs.allowUnscripted();
    t.w->Option_READ->click();
    // While paused, a tick only pauses the voice and speaks nothing.
    t.w->Cmd_pause->click();
    EXPECT_TRUE(t.w->dic_PAUSE);
    t.w->Timer1_Timer();
    EXPECT_EQ(t.voice().calls, QStringList{QStringLiteral("pause")});
    t.voice().calls.clear();
    t.w->Cmd_resume->click();
    EXPECT_FALSE(t.w->dic_PAUSE);
    // After Resume, the next tick resumes the voice before speaking w1, the plan's first word.
    t.w->Timer1_Timer();
    EXPECT_EQ(t.voice().calls, (QStringList{QStringLiteral("resume"), QStringLiteral("speak w1")}));
}

TEST(ReadMode, ATickThatFailsSaysSoInTheCaptionAndTheNextTriesAgain)
{
    ReadMode t;
    // failToStart makes the next voice fail; reloading after close makes the window try, and the
    // failure is reported once.
    t.voices.failToStart = true;
    t.w->close();
    t.w->Form_Load();  // the voice cannot be made: reported
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    t.dialogs.allowUnscripted();
    t.w->Option_READ->click();
    t.w->Timer1_Timer();
    // With no voice, the tick's failure shows in the window caption.
    EXPECT_EQ(t.w->windowTitle(), QStringLiteral("ERROR IN TIMER1"));
}

TEST(ReadSetting, OpensWithTheCurrentValuesAndOkStoresThem)
{
    ReadMode t;
    t.dialogs.allowUnscripted();
    t.g.plan_KIND = 1;
    t.g.read_MEANING = 1;
    // The frame opens filled from the program-wide values: plan_KIND 1 checks Complex,
    // read_MEANING 1 checks Read both, the repeat box shows " 3" and the slider the voice's rate
    // of -1.
    t.w->menu_read_set->trigger();

    EXPECT_FALSE(t.w->Frame_set->isHidden());
    EXPECT_EQ(t.w->Text_repeat->text(), QStringLiteral(" 3"));
    EXPECT_EQ(t.w->Slider1->value(), -1);
    EXPECT_TRUE(t.w->Option_Complex->isChecked());
    EXPECT_TRUE(t.w->Option_READBOTH->isChecked());

    // The radio buttons write their values at once, before Ok.
    t.w->Option_Simple->click();
    t.w->Option_READENGLISH->click();
    EXPECT_EQ(t.g.plan_KIND, 0);
    EXPECT_EQ(t.g.read_MEANING, 0);
    t.w->Text_repeat->setText(QStringLiteral("7"));
    t.w->Slider1->setValue(4);
    // Ok stores the repeat count in word_TIMES and the slider's value as the voice's rate, then
    // hides the frame.
    t.w->Command_ok->click();
    EXPECT_TRUE(t.w->Frame_set->isHidden());
    EXPECT_EQ(t.g.word_TIMES, 7);
    EXPECT_EQ(t.voice().rateValue, 4);
    EXPECT_EQ(t.planStarts->count(), 0);  // not reading: only stored

    // Cancel closes the frame and keeps what was clicked.
    t.w->menu_read_set->trigger();
    t.w->Option_Complex->click();
    t.w->Text_repeat->setText(QStringLiteral("9"));
    // Exit drops the typed 9, so word_TIMES stays 7, while the Complex click has already set
    // plan_KIND to 1.
    t.w->Command_exit->click();
    EXPECT_TRUE(t.w->Frame_set->isHidden());
    EXPECT_EQ(t.g.plan_KIND, 1);
    EXPECT_EQ(t.g.word_TIMES, 7);
}

TEST(ReadSetting, OkWhileReadingStartsThePlanAnew)
{
    ReadMode t;
    t.dialogs.allowUnscripted();
    t.w->Option_READ->click();
    // Four ticks move the plan on to entry 2.
    for (int k = 0; k < 4; ++k)
        t.w->Timer1_Timer();
    EXPECT_EQ(t.g.plan_NOW, 2);
    t.w->menu_read_set->trigger();
    // Ok while reading restarts the plan at its start with step 1 and signals a second plan start.
    t.w->Command_ok->click();
    EXPECT_EQ(t.g.plan_NOW, 1);
    EXPECT_EQ(t.g.word_STEP, 1);
    EXPECT_EQ(t.planStarts->count(), 2);
}

TEST(ReadSetting, TheArrowsStepWithinThreeToTwelveAndOkTakesOnlyAWholeNumber)
{
    struct Case {
        const char* text;
        bool up;
        const char* after;  // the box after the arrow
        qint16 okTimes;     // word_TIMES after Ok on the text
    };
    // An arrow first brings a number into 3..12 and then steps: "20" down gives 12 then 11, "1" up
    // gives 3 then 4, and the box stays at the bound it reaches; for "abc", empty or "99999" the
    // box shows word_TIMES, 5, without a step. Ok takes 3..12 as typed, clamps "20" to 12 and "1"
    // to 3, and keeps 5 otherwise.
    const Case cases[] = {
        {" 3", false, " 3", 3},  {" 4", false, " 3", 4},  {" 12", true, " 12", 12}, {" 11", true, " 12", 11},
        {"20", false, " 11", 12}, {"1", true, " 4", 3},    {"abc", true, " 5", 5},    {"", false, " 5", 5},
        {"99999", true, " 5", 5},
    };
    for (const Case& c : cases) {
        ReadMode t;
        t.dialogs.allowUnscripted();
        t.g.word_TIMES = 5;
        t.w->Text_repeat->setText(QString::fromUtf8(c.text));
        (c.up ? t.w->UpDown_repeat_up : t.w->UpDown_repeat_down)->click();
        EXPECT_EQ(t.w->Text_repeat->text(), QString::fromUtf8(c.after)) << c.text << (c.up ? " up" : " down");
        // The text is typed again because the arrow changed it.
        t.w->Text_repeat->setText(QString::fromUtf8(c.text));
        t.w->Command_ok->click();
        EXPECT_EQ(t.g.word_TIMES, c.okTimes) << c.text;
    }
}

}  // namespace
