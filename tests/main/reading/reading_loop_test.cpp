// The reading loop in the main window: pacing by the readers' state, repeat count and
// wrap, the stop, the labels, which plans speak Chinese, tables with nothing to speak,
// and a step whose word list fails while the loop keeps ticking.
#include "main/window/frm_netplay.h"
#include "platform/widgets/history_combo_box.h"
#include "tests/main/main_window_fixture.h"
#include "tests/main/reading/reading_window.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A text of two sentences, read by the sentence plan.
void openTwoSentences(ReadingWindow& t)
{
    // The open dialog is answered with this file and the sentence plan's menu item runs; the full
    // stops cut the text into two sentences.
    t.open(t.menus().menu_readen_concentence,
           t.write(QStringLiteral("课文/自考课文/two.txt"), QStringLiteral("Apple pie. Banana split.")));
    ASSERT_EQ(t.g().play_mod, 4);
}

TEST(ReadingLoop, EachItemReadTimesThenTheNextAndAroundAgain)
{
    ReadingWindow t;
    openTwoSentences(t);
    // The fixture sets read times to 3, which gives each sentence three speakings below.
    ASSERT_EQ(t.g().read_times, 3);

    QStringList spoken;
    QStringList labels;
    for (int i = 0; i < 7; ++i) {
        // The fake voices report done, so every tick speaks once and then advances the counters.
        t.tick();
        spoken += t.spokenEnglish();
        labels << t.english();
        // Only an item's first speaking writes the labels.
        t.ui().Label_english->setText(QStringLiteral("-"));
    }
    const QString a = QStringLiteral("Apple pie.");
    const QString b = QStringLiteral("Banana split.");
    // Seven speakings at read times 3 cover a three times, b three times, then wrap back to a.
    EXPECT_EQ(spoken, (QStringList{a, a, a, b, b, b, a}));
    EXPECT_EQ(labels, (QStringList{a, "-", "-", b, "-", "-", a}));
    // The sentence being read is selected in the text box.
    EXPECT_EQ(t.box().selText(), a);
}

TEST(ReadingLoop, NothingIsSpokenWhileEitherReaderIsBusy)
{
    ReadingWindow t;
    openTwoSentences(t);
    t.tick();
    t.spokenEnglish();

    // After the first speaking the counters stand at item 1, step 2; a busy reader of either
    // language must hold them there.
    for (FakeVoice* busy : {&t.eVoice(), &t.cnVoice()}) {
        busy->state = kVoiceSpeaking;
        t.tick();
        EXPECT_TRUE(t.spokenEnglish().isEmpty());
        EXPECT_EQ(t.g().read_NOW, 1);
        EXPECT_EQ(t.g().read_STEP, 2);
        busy->state = kVoiceDone;
    }
    // With both readers done again the held speaking happens and the step moves to 3.
    t.tick();
    EXPECT_EQ(t.spokenEnglish(), QStringList{"Apple pie."});
    EXPECT_EQ(t.g().read_STEP, 3);
}

TEST(ReadingLoop, TheStopFreezesTheLoopAndItGoesOnWithTheSameStep)
{
    ReadingWindow t;
    openTwoSentences(t);
    t.tick();
    t.spokenEnglish();

    // The stop purges both readers and raises tts_PAUSE; the Chinese reader is also resumed before
    // its purge.
    t.menus().pop_menu_stop_tts->trigger();
    EXPECT_TRUE(t.g().tts_PAUSE);
    EXPECT_EQ(t.eVoice().calls, QStringList{"purge"});
    EXPECT_EQ(t.cnVoice().calls, (QStringList{"resume", "purge"}));
    // The calls made by the stop are dropped so later checks see only new speech.
    t.spokenEnglish();
    t.spokenChinese();
    // While paused, ticks speak nothing and the counters stay at item 1, step 2.
    for (int i = 0; i < 3; ++i)
        t.tick();
    EXPECT_TRUE(t.spokenEnglish().isEmpty());
    EXPECT_EQ(t.g().read_NOW, 1);
    EXPECT_EQ(t.g().read_STEP, 2);

    // The replay button clears the stop; until it comes, reading goes on from here.
    t.g().tts_PAUSE = false;
    // Reading resumes at step 2 of the first sentence: steps 2 and 3 of Apple pie, then the second
    // sentence.
    t.tick();
    t.tick();
    t.tick();
    EXPECT_EQ(t.spokenEnglish(), (QStringList{"Apple pie.", "Apple pie.", "Banana split."}));
}

TEST(ReadingLoop, TheRepeatCountStaysBetweenOneAndTen)
{
    ReadingWindow t;
    openTwoSentences(t);
    QToolButton* up = t.ui().UpDown_r_up;
    QToolButton* down = t.ui().UpDown_r_down;
    // Twelve clicks each way push past both ends; the count stops at 10 and at 1, and the text
    // field follows it.
    for (int i = 0; i < 12; ++i)
        up->click();
    EXPECT_EQ(t.g().read_times, 10);
    EXPECT_EQ(t.ui().Text_r->text(), QStringLiteral("10"));
    for (int i = 0; i < 12; ++i)
        down->click();
    EXPECT_EQ(t.g().read_times, 1);
    EXPECT_EQ(t.ui().Text_r->text(), QStringLiteral("1"));

    // The new count applies to the item being read.
    t.tick();
    t.tick();
    // At read times 1 the first sentence is spoken once instead of three times, and the second
    // follows on the next tick.
    EXPECT_EQ(t.spokenEnglish(), (QStringList{"Apple pie.", "Banana split."}));
}

TEST(ReadingLoop, WhichPlansSpeakChinese)
{
    enum Plan { EnCn, Sentences, Choices, Mixed };
    // In this table Chinese is heard when tts_CNok and tts_CNread both hold, except that choice
    // questions never speak it and mixed lessons speak it whenever tts_CNok holds.
    struct Case {
        Plan plan;
        bool cnOk, cnRead;
        bool chineseSpoken;
    } cases[] = {
        {EnCn, true, true, true},      {EnCn, true, false, false},      {EnCn, false, true, false},
        {Sentences, true, true, true}, {Sentences, true, false, false}, {Sentences, false, true, false},
        {Choices, true, true, false},  {Choices, true, false, false},
        {Mixed, true, true, true},     {Mixed, true, false, true},      {Mixed, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "plan " << c.plan << " cnOk " << c.cnOk << " cnRead " << c.cnRead);
        ReadingWindow t;
        // Each plan gets a one-item file in the shape it reads: a quoted English-Chinese pair, a
        // sentence, a choice question with its answer in braces, or English followed by Chinese.
        switch (c.plan) {
        case EnCn:
            t.open(t.menus().menu_openEC, t.write(QStringLiteral("文本/a.txt"), QStringLiteral("\"apple\",\"苹果\"\r\n")));
            break;
        case Sentences:
            t.open(t.menus().menu_readen_concentence,
                   t.write(QStringLiteral("课文/a.txt"), QStringLiteral("This is a book 这是一本书。")));
            break;
        case Choices:
            t.open(t.menus().menu_readen_select,
                   t.write(QStringLiteral("文本/选择题/a.txt"),
                           QStringLiteral("1). 我是 I _ a student. A.{am}  B.是  C.are  D.be\r\n")));
            break;
        case Mixed:
            t.open(t.menus().menu_readen_complex, t.write(QStringLiteral("课文/a.txt"), QStringLiteral("Hello.这是中文。")));
            break;
        }
        // Opening must raise no message box; any texts shown are joined into the failure output.
        ASSERT_TRUE(t.dialogs.messages().isEmpty()) << t.dialogs.messages().join(u'|').toStdString();
        t.g().tts_CNok = c.cnOk;
        t.g().tts_CNread = c.cnRead;
        t.g().read_times = 1;
        // Two ticks at read times 1 are enough to reach the mixed lesson's Chinese, which is its
        // second unit.
        t.tick();
        t.tick();
        EXPECT_FALSE(t.spokenEnglish().isEmpty());
        EXPECT_EQ(!t.spokenChinese().isEmpty(), c.chineseSpoken);
    }
}

TEST(ReadingLoop, WordListRecordsShowTheListsMeaningAndAWordInLargeType)
{
    ReadingWindow t;
    // The blank line is passed over: two ticks at read times 1 give apple, then pear.
    t.open(t.menus().menu_openEC,
           t.write(QStringLiteral("文本/words.txt"), QStringLiteral("\"apple\",\"苹果\"\r\n\r\n\"pear\",\"梨\"\r\n")));
    t.g().read_times = 1;

    t.tick();
    EXPECT_EQ(t.english(), QStringLiteral("apple"));
    EXPECT_EQ(t.chinese(), QStringLiteral("苹果"));
    // A word-list record shows the English at point size 40 and the Chinese at 15.
    EXPECT_EQ(t.ui().Label_english->font().pointSize(), 40);
    EXPECT_EQ(t.ui().Label_chinese->font().pointSize(), 15);
    t.tick();
    // Word list 1 knows pear.
    EXPECT_EQ(t.chinese(), QStringLiteral("n. 梨子"));
    EXPECT_EQ(t.spokenEnglish(), (QStringList{"apple", "pear"}));
    // The word list's 梨子 replaces the file's 梨, and the Chinese reader is given it without the n.
    // that the label keeps.
    EXPECT_EQ(t.spokenChinese(), (QStringList{"苹果", "梨子"}));
    // The text box shows nothing in this plan.
    EXPECT_EQ(t.box().textLength(), 0);
}

TEST(ReadingLoop, ChoiceQuestionsAreSpokenWithTheirAnswers)
{
    ReadingWindow t;
    t.open(t.menus().menu_readen_select,
           t.write(QStringLiteral("文本/选择题/q.txt"),
                   QStringLiteral("1). I _ a student. A.{am}  B.is  C.are  D.be\r\n2). She _ tall. A.is  B.{is}  C.be  D.am")));
    t.tick();
    // The blank is replaced by the braced answer with a space on each side, so I _ a student. is
    // spoken with double spaces around am.
    EXPECT_EQ(t.spokenEnglish(), QStringList{"I  am  a student."});
    EXPECT_EQ(t.english(), QStringLiteral("I _ a student."));
    EXPECT_EQ(t.box().selText(), QStringLiteral("I _ a student."));
    // Each option loses its braces and is padded to 30 characters; two options make a row, and
    // rows are joined by CR LF.
    const QString row1 = QStringLiteral("A.am").leftJustified(30) + QStringLiteral("B.is").leftJustified(30);
    const QString row2 = QStringLiteral("C.are").leftJustified(30) + QStringLiteral("D.be").leftJustified(30);
    EXPECT_EQ(t.chinese(), row1 + QStringLiteral("\r\n") + row2);
}

TEST(ReadingLoop, MixedUnitsEnglishReadTimesChineseOnceAllInTheEnglishLabel)
{
    ReadingWindow t;
    t.open(t.menus().menu_readen_complex,
           t.write(QStringLiteral("课文/混合/m.txt"), QStringLiteral("Hello world.这是中文。Good bye.")));
    // At read times 2 the English units are spoken twice but the Chinese unit once, and the sixth
    // tick wraps to the first unit.
    t.g().read_times = 2;
    QStringList heard;
    QStringList shown;
    for (int i = 0; i < 6; ++i) {
        t.tick();
        for (const QString& s : t.spokenEnglish())
            heard << "en " + s;
        for (const QString& s : t.spokenChinese())
            heard << "cn " + s;
        shown << t.box().selText();
    }
    EXPECT_EQ(heard, (QStringList{"en Hello world.", "en Hello world.", "cn 这是中文", "en Good bye.", "en Good bye.",
                                  "en Hello world."}));
    // The selection covers the Chinese unit with its 。, which the Chinese reader is not given.
    EXPECT_EQ(shown, (QStringList{"Hello world.", "Hello world.", "这是中文。", "Good bye.", "Good bye.", "Hello world."}));
    EXPECT_EQ(t.english(), QStringLiteral("Hello world."));
    EXPECT_TRUE(t.chinese().isEmpty());
}

TEST(ReadingLoop, ATableWithNothingToSpeakSpeaksNothingAndReturns)
{
    struct Case {
        const char* name;
        // A pointer to a member of MainMenus picks each case's menu item.
        QAction* MainMenus::*item;
        QString text;
    } cases[] = {
        {"sentences of marks only", &MainMenus::menu_readen_concentence, QStringLiteral("... !!! ？")},
        {"a mixed lesson of blank lines and marks", &MainMenus::menu_readen_complex,
         QStringLiteral("\r\n\r\n；；\r\n  \r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingWindow t;
        t.open(t.ui().menus.*c.item, t.write(QStringLiteral("课文/empty.txt"), c.text));
        // The cut still yields at least two items, none of them with anything to speak.
        ASSERT_GE(t.g().read_NUM, 2);
        const qint16 now = t.g().read_NOW;
        // Each tick's search makes a full pass without finding an item, so nothing is spoken and
        // read_NOW stays where it was.
        for (int i = 0; i < 3; ++i)
            t.tick();
        EXPECT_TRUE(t.spokenEnglish().isEmpty());
        EXPECT_TRUE(t.spokenChinese().isEmpty());
        EXPECT_EQ(t.g().read_NOW, now);
    }
}

// Message boxes that let the reading loop tick while they are open, as a modal box does.
class TickingDialogs : public FakeDialogs {
public:
    // Called after the base class has recorded the message, while the box counts as open.
    std::function<void()> whileOpen;
    MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override
    {
        const MsgResult result = FakeDialogs::messageBox(text, buttons, icon, title);
        if (whileOpen)
            whileOpen();
        return result;
    }
};

TEST(ReadingLoop, AWordListThatFailsInsideATickShowsOneBoxAndTheLoopWaitsForIt)
{
    TickingDialogs dialogs;
    MainWindowFixture t;  // no word list in the program folder
    t.dialogsInUse = &dialogs;
    t.load();
    ReadingLoop& loop = t.w->reading().loop();

    dialogs.answerFile(t.tmp.writeGbk(QStringLiteral("文本/w.txt"), QStringLiteral("\"apple\",\"苹果\"\r\n")));
    // The English-Chinese plan looks its word up in the word list; with no list that fails inside
    // the first tick and raises the box.
    t.ui().menus.menu_openEC->trigger();
    t.eVoice().calls.clear();
    t.g().read_times = 1;
    // These three ticks run inside the outer tick while the box is open; the test expects them to
    // speak nothing more.
    dialogs.whileOpen = [&loop] {
        for (int i = 0; i < 3; ++i)
            loop.Timer5_Timer();
    };
    loop.Timer5_Timer();
    dialogs.whileOpen = nullptr;

    const QStringList boxes = dialogs.messages();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("字典不能正确打开研究生单词"))) << boxes[0].toStdString();
    // The ticks that ran while the box was open did nothing.
    EXPECT_EQ(t.eVoice().spokenTexts(), QStringList{"apple"});

    // The list stays failed: the next lookup gives the file's own Chinese without a box.
    loop.Timer5_Timer();
    EXPECT_EQ(dialogs.messages().size(), 1);
    // The Chinese reader heard the file's 苹果 on each outer tick, both taken from the file because
    // the list stays failed.
    EXPECT_EQ(t.cnVoice().spokenTexts(), (QStringList{"苹果", "苹果"}));
}

TEST(ReadingLoop, TheNotReadListsOfTheProgramFolderAreLoadedWithTheWindow)
{
    // The not-read lists are written before the subsystem loads: # for English and 的 for Chinese.
    ReadingWindow t([](TempProgramFolder& folder) {
        folder.writeGbk(QStringLiteral("配置/英文非读字符.txt"), QStringLiteral("#"));
        folder.writeGbk(QStringLiteral("配置/中文非读字符.txt"), QStringLiteral("的"));
    });
    t.open(t.menus().menu_readen_concentence,
           t.write(QStringLiteral("课文/n.txt"), QStringLiteral("Room #5 我的书。")));
    t.tick();
    EXPECT_EQ(t.english(), QStringLiteral("Room #5"));
    // The label keeps #, but each reader hears its not-read characters as spaces, giving the
    // double space; the Chinese also drops 。.
    EXPECT_EQ(t.spokenEnglish(), QStringList{"Room  5"});
    EXPECT_EQ(t.spokenChinese(), QStringList{"我 书"});
}

TEST(ReadingLoop, TheTimerRunsTheStepOfThePlanOnly)
{
    ReadingWindow t;
    openTwoSentences(t);
    // None of these modes is 4, the sentence plan, so each tick speaks nothing and the step stays
    // 1.
    for (qint16 mode : {-1, 1, 2, 5, 7, 10})
    {
        t.g().play_mod = mode;
        t.tick();
    }
    EXPECT_TRUE(t.spokenEnglish().isEmpty());
    EXPECT_EQ(t.g().read_STEP, 1);
    // Emptying the text box suspends the sentence plan.
    t.g().play_mod = 4;
    t.box().setText(QString());
    t.tick();
    EXPECT_TRUE(t.spokenEnglish().isEmpty());
}



// What a label shows fits inside the part of it above the address row (a single line by
// the height of its letters).
void expectFits(const QLabel* label, const QWidget* addressRow)
{
    if (label->isHidden())
        return;
    const QRect area = label->contentsRect();
    // The usable height is the smaller of the contents height and the gap from the label's top to
    // the address row's top.
    const int visible = std::min(area.height(), addressRow->geometry().top() - label->geometry().top());
    const QFontMetrics metrics(label->font());
    // Word-wrapped size of the text at the label's width and alignment, as the label would lay it
    // out.
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), visible),
                                              Qt::TextWordWrap | int(label->alignment()), label->text());
    const bool oneLine = metrics.horizontalAdvance(label->text()) <= area.width();
    // A one-line text is measured by the height of its letters, the tight box; wrapped text by its
    // full line heights.
    const int height = oneLine ? metrics.tightBoundingRect(label->text()).height() : needed.height();
    EXPECT_LE(height, visible) << label->text().toStdString();
    // The wrapped width must fit too, so a word too long for one line fails the check.
    EXPECT_LE(needed.width(), area.width()) << label->text().toStdString();
}

TEST(ReadingLoop, TheLabelsKeepTheirTextsInsideThemOnBothScreens)
{
    // English of 528 characters and Chinese of 440, far wider than any label.
    QString longEnglish;
    for (int i = 0; i < 12; ++i)
        longEnglish += QStringLiteral("This sentence goes on and on without a stop ");
    QString longChinese;
    for (int i = 0; i < 40; ++i)
        longChinese += QStringLiteral("这是一个很长的中文句子");
    struct Case {
        const char* name;
        QAction* MainMenus::*item;
        QString lesson;
    } cases[] = {
        {"a choice question with two rows of options", &MainMenus::menu_readen_select,
         QStringLiteral("1). She _ to school by bus every day. A.go  B.{goes}  C.going  D.gone\r\n")},
        {"a long sentence with long Chinese", &MainMenus::menu_readen_concentence, longEnglish + longChinese + "."},
        {"a long mixed unit", &MainMenus::menu_readen_complex, longChinese + longEnglish},
    };
    // Each screen size and case gets a fresh window, laid out for that size before the lesson
    // opens.
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(screen.width()));
            ReadingWindow t;
            t.layout.applyScreenLayout(screen.width(), screen.height());
            // All cases share one file path; the menu item decides how the lesson is read.
            t.open(t.menus().*c.item, t.write(QStringLiteral("文本/选择题/long.txt"), c.lesson));
            t.tick();
            ASSERT_FALSE(t.english().isEmpty());
            // Each label is checked against the top of the progress bar and of the address box.
            expectFits(t.ui().Label_english, t.ui().ProgressBar_file);
            expectFits(t.ui().Label_chinese, t.ui().ProgressBar_file);
            expectFits(t.ui().Label_english, t.ui().cboAddress);
            expectFits(t.ui().Label_chinese, t.ui().cboAddress);
        }
    }
}
}  // namespace
