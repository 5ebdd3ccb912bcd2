// The dictation window: its load, the spelling quiz with letters typed into the focused
// box, and the multiple-choice quiz with its plan-size rule.
#include "main/dictionary/frm_readdic.h"
#include "tests/main/dictionary/dictionary_windows_fixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Expected Base colours of the boxes: white for an unused box, red for hidden letters and for a
// wrong or cheating result, green for a correct result, yellow for a result box reset by a new
// question.
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);

// The tests compare only the palette's Base role, so a background shown through any other means
// would not be seen by these checks.
QColor background(const QWidget* w) { return w->palette().color(QPalette::Base); }

// Builds the window over the fixture's services after writing a word list of numbered entries
// (word "wN", meaning "mN"); Form_Load is called by hand because the window is made without it.
struct Dictation : DictionaryWindowsFixture {
    std::unique_ptr<Frm_readdic> w;

    // beforeLoad runs after the numbered list is written and before the window exists, so a test
    // can overwrite the list that Form_Load then reads. The default of 100 words gives a list
    // count of 101 in the goto tests, the extra one being the empty end slot.
    explicit Dictation(int words = 100, const std::function<void(Dictation&)>& beforeLoad = {})
    {
        writeNumberedWordList(words);
        if (beforeLoad)
            beforeLoad(*this);
        w = std::make_unique<Frm_readdic>(services);
        w->Form_Load();
    }
    // Shown and active, so that the focus is where a user would type.
    void showActive()
    {
        w->show();
        w->activateWindow();
        // An ASSERT inside a void helper only leaves the helper, so a test calling this goes on
        // after a failed activation with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // Scans only the first kLetterBoxes boxes; -1 means focus is elsewhere or on no widget at all.
    int focusedBox() const
    {
        for (int i = 0; i < kLetterBoxes; ++i)
            if (QApplication::focusWidget() == w->Text_a[i])
                return i;
        return -1;
    }
    // Covers only the first word_LEN boxes and writes an underscore for each empty one, so "apple"
    // with its first and fourth letters hidden reads "_pp_e".
    QString boxes() const
    {
        QString s;
        for (int i = 0; i < w->word_LEN; ++i)
            s += w->Text_a[i]->text().isEmpty() ? QStringLiteral("_") : w->Text_a[i]->text();
        return s;
    }
    // Queues the text the next input dialog returns; it has to be set before a goto button is
    // clicked.
    void answerGoto(const QString& answer) { dialogs.answerInput(answer); }
};

TEST(Dictation, OpensOnTheMultipleChoiceFrameWithThePlanOneTo49)
{
    Dictation t;
    EXPECT_EQ(t.w->windowTitle(), QStringLiteral("Tovik(Ver5.89)  vorur"));
    EXPECT_FALSE(t.w->Frame_e->isHidden());
    EXPECT_TRUE(t.w->Frame_alphabet->isHidden());
    EXPECT_EQ(t.w->Frame_e->title(), QStringLiteral("出现英文选中文"));
    EXPECT_EQ(t.w->Label_e->text(), QStringLiteral("英文"));
    EXPECT_EQ(t.w->Frame_ee->title(), QStringLiteral("中文"));
    EXPECT_EQ(t.w->plan.quiz_START, 1);
    EXPECT_EQ(t.w->plan.quiz_END, 49);
    EXPECT_EQ(t.w->plan.quiz_NOW, 0);
    EXPECT_EQ(t.w->miss_NUM, 1);
    EXPECT_TRUE(t.w->Option[0]->isChecked());
    // The load also leaves word list 1 in state 1 in the shared store.
    EXPECT_EQ(t.store.wlist_STATE[1], 1);

    // Its buttons work at once: "next" asks entry 1 in the mode last chosen.
    t.w->Cmd_enext->click();
    // The default mode shows the word and offers meanings, so entry 1 appears as "w1", with the
    // result box reset to the not-chosen text in yellow.
    EXPECT_EQ(t.w->Text_e->toPlainText(), QStringLiteral("w1"));
    EXPECT_EQ(t.w->Text_eerr->text(), QStringLiteral("未选择"));
    EXPECT_EQ(background(t.w->Text_eerr), kYellow);

    // Closed and opened again: the plan and the count start over, the current word stays.
    t.w->Option[2]->click();
    t.answerGoto(QStringLiteral("30"));
    t.w->Cmd_egoto->click();
    t.w->close();
    t.w->Form_Load();
    EXPECT_EQ(t.w->plan.quiz_START, 1);
    EXPECT_EQ(t.w->plan.quiz_END, 49);
    EXPECT_EQ(t.w->plan.quiz_NOW, 78);
    EXPECT_EQ(t.w->miss_NUM, 1);
}

TEST(Spelling, StartsOnTheEntryAfterThePlansStartAndWrapsAtItsEnd)
{
    Dictation t;
    t.w->menu_alphabet->trigger();
    EXPECT_FALSE(t.w->Frame_alphabet->isHidden());
    EXPECT_TRUE(t.w->Frame_e->isHidden());
    // The spelling quiz starts one after quiz_START, at 2, whose word "w2" has two letters.
    EXPECT_EQ(t.w->plan.quiz_NOW, 2);
    EXPECT_EQ(t.w->Text_cn->toPlainText(), QStringLiteral("m2"));
    EXPECT_EQ(t.w->word_LEN, 2);

    // With quiz_NOW at the plan's end, 49, next wraps to 1 rather than going on to 50.
    t.w->plan.quiz_NOW = 49;
    t.w->Cmd_next->click();
    EXPECT_EQ(t.w->plan.quiz_NOW, 1);
    EXPECT_EQ(t.w->Text_cn->toPlainText(), QStringLiteral("m1"));
    EXPECT_EQ(background(t.w->Text_error), kYellow);

    // A list that did not load has no word to ask.
    Dictation none(0);
    none.w->menu_alphabet->trigger();
    ASSERT_EQ(none.dialogs.calls().size(), 1);
    EXPECT_EQ(none.dialogs.calls()[0].text, QStringLiteral("字典无法打开！"));
    EXPECT_EQ(none.dialogs.calls()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(none.w->Frame_alphabet->isHidden());
}

TEST(Spelling, TypedLettersMoveTheFocusThroughTheHiddenBoxes)
{
    // Entry 2, the first one the spelling quiz asks, becomes "tree".
    Dictation t(10, [](Dictation& d) {
        d.writeWordList({{QStringLiteral("first"), QStringLiteral("第一")}, {QStringLiteral("tree"), QStringLiteral("树")}});
    });
    t.showActive();
    t.w->Option[5]->click();  // "6" for a word of 4 letters: all hidden
    t.w->menu_alphabet->trigger();
    ASSERT_EQ(t.w->word_LEN, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(background(t.w->Text_a[i]), kRed) << i;
    // Box 4 lies past word_LEN and stays white.
    EXPECT_EQ(background(t.w->Text_a[4]), kWhite);

    // Focus is recorded once before typing and once after each letter. Each letter typed into a
    // hidden box moves focus to the next hidden one, giving 0, 1, 2, 3.
    QList<int> focus{t.focusedBox()};
    for (const QString& letter : {QStringLiteral("T"), QStringLiteral("r"), QStringLiteral("e")}) {
        QTest::keyClicks(QApplication::focusWidget(), letter);
        focus << t.focusedBox();
    }
    EXPECT_EQ(focus, (QList<int>{0, 1, 2, 3}));
    // The fourth letter fills the last hidden box; focus stays there and no message is shown.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("e"));
    EXPECT_EQ(t.focusedBox(), 3);  // no hidden box after the last
    EXPECT_TRUE(t.dialogs.calls().isEmpty());

    // "Tree" typed against "tree" is judged correct, and the answer box shows the word.
    t.w->Cmd_ok->click();
    EXPECT_EQ(t.w->Text_error->text(), QStringLiteral("正确"));  // capitals count as well
    EXPECT_EQ(background(t.w->Text_error), kGreen);
    EXPECT_EQ(t.w->Text_anser->text(), QStringLiteral("tree"));
}

TEST(Spelling, ASecondLetterInABoxIsRefusedAndTheFocusGoesOnToTheNextHiddenBox)
{
    Dictation t(10, [](Dictation& d) {
        d.writeWordList({{QStringLiteral("first"), QStringLiteral("第一")}, {QStringLiteral("apple"), QStringLiteral("苹果")}});
    });
    t.showActive();
    // Option[1] asks for two hidden letters. Of five letters, 0.0 picks position 0; of the four
    // left (1..4), 0.5 picks the third, position 3.
    t.random.draws = {0.0, 0.5};  // hides the first letter, then the third of those left: 4
    t.w->Option[1]->click();
    t.w->menu_alphabet->trigger();
    EXPECT_EQ(t.boxes(), QStringLiteral("_pp_e"));
    // On a new deal, focus goes to the first hidden box.
    EXPECT_EQ(t.focusedBox(), 0);

    // Box 2 shows "p", so typing "x" would make two letters in one box. The window refuses with a
    // message, empties the box, and moves focus to the next hidden box, 3.
    t.w->Text_a[2]->setFocus();
    QTest::keyClicks(t.w->Text_a[2], QStringLiteral("x"));  // "px" in one box
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("一格只能填一个字母")});
    EXPECT_TRUE(t.w->Text_a[2]->text().isEmpty());
    EXPECT_EQ(t.focusedBox(), 3);

    // The shown letter was changed: the whole word counts.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("l"));
    t.w->Text_a[0]->setText(QStringLiteral("a"));
    t.w->Text_a[2]->setText(QStringLiteral("p"));
    t.w->Cmd_ok->click();
    EXPECT_EQ(t.w->Text_error->text(), QStringLiteral("正确"));
    t.w->Text_a[1]->setText(QStringLiteral("b"));
    t.w->Cmd_ok->click();
    EXPECT_EQ(t.w->Text_error->text(), QStringLiteral("错误"));
    EXPECT_EQ(background(t.w->Text_error), kRed);

    // Asking for the answer marks the try as cheating in red and shows the word.
    t.w->Cmd_anser->click();
    EXPECT_EQ(t.w->Text_error->text(), QStringLiteral("考试作弊"));
    EXPECT_EQ(background(t.w->Text_error), kRed);
    EXPECT_EQ(t.w->Text_anser->text(), QStringLiteral("apple"));

    // Redo deals the word again: new letters hidden, the result emptied, its colour kept.
    t.random.draws = {0.9};  // the last letter, then the last of the four left
    // Of five letters, 0.9 falls on the last one; of the four left, the same draw falls on the
    // last of those. That hides positions 4 and 3 and leaves "app__" on the same entry.
    t.w->Cmd_redo->click();
    EXPECT_EQ(t.w->plan.quiz_NOW, 2);
    EXPECT_EQ(t.boxes(), QStringLiteral("app__"));
    EXPECT_TRUE(t.w->Text_error->text().isEmpty());
    EXPECT_EQ(background(t.w->Text_error), kRed);
}

TEST(Spelling, AnotherCountAppliesFromTheNextDeal)
{
    Dictation t;
    t.w->menu_alphabet->trigger();
    const QString before = t.boxes();
    // Option[3] sets miss_NUM to 4 at once, but the boxes already dealt stay as they were.
    t.w->Option[3]->click();
    EXPECT_EQ(t.w->miss_NUM, 4);
    EXPECT_EQ(t.boxes(), before);
}

TEST(Spelling, APlanWithoutAShortEnoughWordShowsNothing)
{
    // Every entry gets the same long word and only the meanings differ, so no entry in the plan
    // can be dealt.
    Dictation t(10, [](Dictation& d) {
        QList<QPair<QString, QString>> pairs;
        for (int k = 1; k <= 10; ++k)
            pairs.append({QStringLiteral("incomprehensibilities"), QStringLiteral("m%1").arg(k)});
        d.writeWordList(pairs);
    });
    t.w->plan.quiz_END = 10;  // without the list's empty end slot
    t.w->menu_alphabet->trigger();
    // quiz_NOW still moves to 2, but nothing is dealt: word_LEN is 0, the boxes stay empty and
    // white, no letter is marked hidden, and no message appears.
    EXPECT_EQ(t.w->plan.quiz_NOW, 2);
    EXPECT_EQ(t.w->word_LEN, 0);
    EXPECT_TRUE(t.w->Text_cn->toPlainText().isEmpty());
    for (QLineEdit* box : t.w->Text_a) {
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(background(box), kWhite);
    }
    EXPECT_TRUE(std::none_of(t.w->miss_MARK.begin(), t.w->miss_MARK.end(), [](bool b) { return b; }));
    EXPECT_EQ(t.dialogs.messages().size(), 0);
}

TEST(Dictation, GotoSetsThePlanForBothQuizzesAndTheNextWordIsItsStart)
{
    Dictation t;  // wlist_NUM 101
    t.w->menu_alphabet->trigger();

    // The prompt gives the list count and the plan size. Goto 91 would run to 139, but the plan is
    // capped at the list count, 101.
    t.answerGoto(QStringLiteral("91"));
    t.w->Cmd_goto->click();
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls()[0].text,
              QStringLiteral("All words is 101\r\nThis plan will read 49 words\r\nplease input the start word number"));
    EXPECT_EQ(t.w->plan.quiz_START, 91);
    EXPECT_EQ(t.w->plan.quiz_END, 101);
    EXPECT_EQ(t.w->Text_cn->toPlainText(), QStringLiteral("m2"));  // nothing on screen changes
    // Goto leaves quiz_NOW at the plan's end, so the next question wraps to the new start, 91.
    t.w->Cmd_next->click();
    EXPECT_EQ(t.w->Text_cn->toPlainText(), QStringLiteral("m91"));

    // Zero, a negative number, and a number past the list count each get the number error message
    // and leave the plan at 91.
    for (const char* answer : {"0", "-1", "102"}) {
        t.dialogs.clear();
        t.answerGoto(QString::fromUtf8(answer));
        t.w->Cmd_goto->click();
        EXPECT_EQ(t.dialogs.messages().last(), QStringLiteral("number error!")) << answer;
        EXPECT_EQ(t.w->plan.quiz_START, 91);
    }
    t.dialogs.clear();
    // A value too large for 16 bits gets a different message, one that begins with an error
    // number, and the plan is kept.
    t.answerGoto(QStringLiteral("70000"));  // beyond 16 bits
    t.w->Cmd_goto->click();
    EXPECT_TRUE(t.dialogs.messages().last().startsWith(QStringLiteral("错误号：6")));
    EXPECT_EQ(t.w->plan.quiz_START, 91);
}

TEST(Choices, StartAsksThePlansStartAndJudgesTheChosenButton)
{
    Dictation t;
    // menu_selectEN sets choice_MODE 1, which swaps the labels so the meaning is shown and words
    // are offered. Unlike spelling, it asks quiz_START itself, entry 1.
    t.w->menu_selectEN->trigger();
    EXPECT_EQ(t.w->choice_MODE, 1);
    EXPECT_EQ(t.w->Frame_e->title(), QStringLiteral("出现中文选英文"));
    EXPECT_EQ(t.w->Label_e->text(), QStringLiteral("中文"));
    EXPECT_EQ(t.w->Frame_ee->title(), QStringLiteral("英文"));
    EXPECT_EQ(t.w->plan.quiz_NOW, 1);
    EXPECT_EQ(t.w->Text_e->toPlainText(), QStringLiteral("m1"));
    // choice_RIGHT is the index of the option that holds the right word.
    EXPECT_EQ(t.w->Option_e[t.w->choice_RIGHT]->text(), QStringLiteral("w1"));

    // Judging with no option chosen counts as wrong.
    t.w->Cmd_eok->click();  // nothing chosen
    EXPECT_EQ(t.w->Text_eerr->text(), QStringLiteral("错误"));
    EXPECT_EQ(background(t.w->Text_eerr), kRed);
    // Adding one modulo 4 always picks one of the other three options.
    t.w->Option_e[(t.w->choice_RIGHT + 1) % 4]->click();
    t.w->Cmd_eok->click();
    EXPECT_EQ(t.w->Text_eerr->text(), QStringLiteral("错误"));
    t.w->Option_e[t.w->choice_RIGHT]->click();
    t.w->Cmd_eok->click();
    EXPECT_EQ(t.w->Text_eerr->text(), QStringLiteral("正确"));
    EXPECT_EQ(background(t.w->Text_eerr), kGreen);

    // The next question keeps the choice made and asks again.
    t.w->Cmd_enext->click();
    EXPECT_EQ(t.w->Text_e->toPlainText(), QStringLiteral("m2"));
    EXPECT_EQ(t.w->Text_eerr->text(), QStringLiteral("未选择"));
}

TEST(Choices, APlanNeedsSixEntriesToStart)
{
    // Four words: entries 1..4 and the end slot 5, end - start = 4.
    Dictation four(4);
    four.w->menu_selectCN->trigger();
    // With four words, end minus start is 4, one short. A warning is shown, nothing is asked, and
    // quiz_NOW stays 0.
    EXPECT_EQ(four.dialogs.messages(), QStringList{QStringLiteral("至少应该有5个单词")});
    EXPECT_TRUE(four.w->Text_e->toPlainText().isEmpty());
    EXPECT_EQ(four.w->plan.quiz_NOW, 0);

    // Five words: end - start = 5, six entries with the empty end slot.
    Dictation five(5);
    five.w->menu_selectCN->trigger();
    EXPECT_TRUE(five.dialogs.messages().isEmpty());
    EXPECT_EQ(five.w->Text_e->toPlainText(), QStringLiteral("w1"));
    EXPECT_EQ(five.w->plan.quiz_END, 6);
}

TEST(Choices, GotoToASmallPlanWarnsAndKeepsIt)
{
    Dictation t;  // wlist_NUM 101
    t.w->menu_selectCN->trigger();
    const QString asked = t.w->Text_e->toPlainText();

    // Goto 97 gives the plan 97..101, end minus start 4. It warns but keeps the plan, and the
    // question on screen does not change.
    t.answerGoto(QStringLiteral("97"));
    t.w->Cmd_egoto->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("至少应该有5个单词")});
    EXPECT_EQ(t.w->plan.quiz_START, 97);
    EXPECT_EQ(t.w->plan.quiz_END, 101);
    EXPECT_EQ(t.w->Text_e->toPlainText(), asked);

    // Asked from the plan's end, entries 98..100 are left to offer...
    t.w->Cmd_enext->click();
    EXPECT_EQ(t.w->Text_e->toPlainText(), QStringLiteral("w97"));
    // ... but a plan of four entries cannot offer three others.
    t.dialogs.clear();
    // Shrinking the end to 100 leaves too few other entries to offer, so next warns and "w97"
    // stays on screen.
    t.w->plan.quiz_END = 100;
    t.w->Cmd_enext->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{QStringLiteral("至少应该有5个单词")});
    EXPECT_EQ(t.w->Text_e->toPlainText(), QStringLiteral("w97"));
}

TEST(Dictation, HelpOpensItsPageAndExitCloses)
{
    Dictation t;
    t.w->show();
    t.w->menu_help->trigger();
    // Help opens site_HOST with the dictation help page appended.
    EXPECT_EQ(t.shell.opened, QStringList{t.g.site_HOST + QStringLiteral("help/helpreaddic.htm")});
    t.w->menu_exit->trigger();
    // Exit both hides the window and unloads it.
    EXPECT_FALSE(t.w->isVisible());
    EXPECT_FALSE(t.w->isLoaded());
}

}  // namespace
