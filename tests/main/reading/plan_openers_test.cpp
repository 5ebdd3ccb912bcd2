// The openers of the item-reading plans in the main window: their dialogs, what a plan
// looks like once started, the messages for empty and malformed lessons, and openings
// that fail without touching the running plan or the text box.
#include "tests/main/reading/reading_window.h"

#include "main/reading/text_as_loaded.h"
#include "platform/runtime/vb_error.h"
#include "shared/error_reporter.h"

#include <QDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The message shown for a runtime error number: its description from vb::errorDescription, laid
// out by ErrorReporter::boxText with an empty third part.
QString errorBox(int number) { return ErrorReporter::boxText(number, vb::errorDescription(number), QString()); }

TEST(PlanOpeners, AskForTheirFilesWhereTheLessonsAre)
{
    struct Case {
        QAction* MainMenus::*item;
        const char* title;
        // When folderFollowsSetting is true and wave_DIR is false, the dialog starts in the
        // current directory instead of this folder.
        const char* folder;  // below the program folder; "" for "always there"
        const char* filter;
        const char* name;
        bool folderFollowsSetting;
    } cases[] = {
        {&MainMenus::menu_openEC, "请选择要打开的文件！", "文本", "*.txt|*.txt;", "单词第1课A.txt", true},
        {&MainMenus::menu_readen_concentence, "请选择你要打开的文件", "课文/自考课文", "文本文件*.txt|*.txt", "1.TXT", true},
        {&MainMenus::pop_menu_Cmd_web_readcentence, "请选择你要打开的文件", "课文/自考课文", "文本文件*.txt|*.txt", "1.TXT",
         true},
        {&MainMenus::menu_readen_select, "请选择你要打开的选择题文件", "文本/选择题/", "文本文件*.txt|*.txt",
         "单选题测试文件.TXT", false},
        {&MainMenus::pop_menu_Cmd_web_readselect, "请选择你要打开的选择题文件", "文本/选择题/", "文本文件*.txt|*.txt",
         "单选题测试文件.TXT", false},
        {&MainMenus::menu_readen_complex, "请选择你要打开的文件", "课文/混合", "文本文件*.txt|*.txt", "数据库原理1.TXT", true},
        {&MainMenus::pop_menu_Cmd_web_readcomplex, "请选择你要打开的文件", "课文/混合", "文本文件*.txt|*.txt",
         "数据库原理1.TXT", true},
        {&MainMenus::menu_readen, "请选择你要打开的文件", "课文", "文本文件*.txt|*.txt", "1.TXT", true},
        {&MainMenus::pop_menu_Cmd_web_readtext, "请选择你要打开的文件", "课文", "文本文件*.txt|*.txt", "1.TXT", true},
        {&MainMenus::pop_menu_Cmd_web_readpage2, "请选择你要打开的文件", "课文", "网页文件*.html*.htm|*.html;*.htm", "", true},
    };
    for (const bool ownFolders : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.title);
            ReadingWindow t;
            t.f().wave_DIR = ownFolders;
            // An empty path stands for a cancelled dialog: exactly one dialog is asked for and no
            // plan starts, so play_mod stays -1.
            t.open(t.menus().*c.item, QString());  // cancelled: nothing to report
            ASSERT_EQ(t.dialogs.calls().size(), 1);
            const FileDialogRequest& r = t.dialogs.calls()[0].request;
            EXPECT_EQ(r.title, QString::fromUtf8(c.title));
            EXPECT_EQ(r.filter, QString::fromUtf8(c.filter));
            EXPECT_EQ(r.defaultName, QString::fromUtf8(c.name));
            const QString folder = ownFolders || !c.folderFollowsSetting ? t.tmp.path(QString::fromUtf8(c.folder))
                                                                          : QDir::currentPath();
            EXPECT_EQ(r.startFolder, folder);
            EXPECT_EQ(t.g().play_mod, -1);
        }
    }
}

TEST(PlanOpeners, TheSentencePlanStartsOnTheBoxsText)
{
    ReadingWindow t;
    // A paused reading before the opening must not hold back the new plan: opening clears
    // tts_PAUSE, sets wave_PAUSE and stops the player.
    t.g().tts_PAUSE = true;  // stopped before: opening reads again
    t.ui().Cmd_pre->setToolTip(QStringLiteral("x"));
    const QString path = t.write(QStringLiteral("课文/自考课文/s.txt"), QStringLiteral("你好。\nHello. World"));
    t.open(t.menus().menu_readen_concentence, path);

    EXPECT_TRUE(t.dialogs.messages().isEmpty());
    // The LF in the file comes back as CRLF, because the box's text is what the sentence positions
    // are measured against.
    EXPECT_EQ(t.box().text(), QStringLiteral("你好。\r\nHello. World"));
    EXPECT_EQ(t.g().play_mod, 4);
    EXPECT_EQ(t.g().read_NUM, 3);
    EXPECT_EQ(t.g().read_NOW, 1);
    EXPECT_EQ(t.g().read_STEP, 1);
    // Positions count the line break as two characters, as the box does.
    EXPECT_EQ(t.g().read_records[2].start, 3);
    EXPECT_EQ(t.g().read_records[2].end, 11);
    EXPECT_EQ(t.g().read_records[3].end, 17);
    EXPECT_FALSE(t.f().bar_CLEAN);
    EXPECT_FALSE(t.g().tts_PAUSE);
    EXPECT_TRUE(t.g().wave_PAUSE);
    EXPECT_EQ(t.player.calls, QStringList{"stop"});
    EXPECT_EQ(t.eVoice().calls, (QStringList{"purge", "resume"}));
    EXPECT_EQ(t.ui().Cmd_pre->toolTip(), QStringLiteral("上一记录"));
    // The caption is a fixed prefix, three spaces and the file's path. The word-list and mixed
    // openers use four spaces.
    EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)   ") + path);
    // The reading band and the text box.
    EXPECT_FALSE(t.ui().Label_english->isHidden());
    EXPECT_FALSE(t.ui().Label_chinese->isHidden());
    EXPECT_FALSE(t.box().isHidden());
    EXPECT_FALSE(t.browser.visible());
    EXPECT_TRUE(t.english().isEmpty());

    // After four ticks the first sentence has been spoken three times and the second once, without
    // its 。 and its line break. The selection shows the second record's span, CRLF included.
    t.tick();
    t.tick();
    t.tick();
    t.tick();
    EXPECT_EQ(t.spokenChinese(), (QStringList{"你好", "你好", "你好"}));
    EXPECT_EQ(t.spokenEnglish(), QStringList{"Hello."});
    EXPECT_EQ(t.box().selText(), QStringLiteral("\r\nHello."));
}

TEST(PlanOpeners, TheOtherPlansStart)
{
    {
        SCOPED_TRACE("English-Chinese file");
        ReadingWindow t;
        t.box().setText(QStringLiteral("old"));
        const QString path = t.write(QStringLiteral("文本/w.txt"), QStringLiteral("\"apple\",\"苹果\"\r\n\"pear\""));
        t.open(t.menus().menu_openEC, path);
        EXPECT_EQ(t.g().play_mod, 0);
        // The record count is 2 because the trailing "pear" field becomes a record with an empty
        // Chinese. The box is emptied and both voices are purged and resumed.
        EXPECT_EQ(t.g().en_cn_NUM, 2);
        EXPECT_EQ(t.reading().state().en_cn_RECORDS[2].english, QStringLiteral("pear"));
        EXPECT_TRUE(t.reading().state().en_cn_RECORDS[2].chinese.isEmpty());
        EXPECT_EQ(t.box().textLength(), 0);
        EXPECT_EQ(t.eVoice().calls, (QStringList{"purge", "resume"}));
        EXPECT_EQ(t.cnVoice().calls, (QStringList{"purge", "resume"}));
        EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)    ") + path);
        EXPECT_FALSE(t.ui().Label_english->isHidden());
    }
    {
        SCOPED_TRACE("choice lesson");
        ReadingWindow t;
        const QString path = t.write(QStringLiteral("文本/选择题/q.txt"),
                                     QStringLiteral("1). I _ a student. A.{am}  B.is  C.are  D.be\r\n2). x_ A.{a} B.b C.c D.d"));
        t.open(t.menus().menu_readen_select, path);
        EXPECT_TRUE(t.dialogs.messages().isEmpty());
        EXPECT_EQ(t.g().play_mod, 3);
        EXPECT_EQ(t.g().read_NUM, 2);
        // The braces that mark the answer are gone from the option, but the text keeps the
        // six-character length of "A.{a} ".
        EXPECT_EQ(t.reading().state().choice_QUESTIONS[2].option[0], QStringLiteral("A.a   "));
        EXPECT_FALSE(t.box().isHidden());
        EXPECT_FALSE(t.browser.visible());
        EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)   ") + path);
    }
    {
        SCOPED_TRACE("mixed lesson");
        ReadingWindow t;
        const QString path = t.write(QStringLiteral("课文/混合/m.txt"), QStringLiteral("我们说：OK。"));
        t.open(t.menus().menu_readen_complex, path);
        EXPECT_EQ(t.g().play_mod, 6);
        EXPECT_EQ(t.g().read_NUM, 2);
        // The end mark closes the last run and stays at the end of the box.
        EXPECT_EQ(t.box().text(), QStringLiteral("我们说：OK。") + QChar(0xF8F5));
        EXPECT_EQ(t.reading().state().read_UNITS[2].text, QStringLiteral("OK。"));
        EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)    ") + path);
    }
}

TEST(PlanOpeners, AFailedOpeningLeavesTheRunningPlanAndTheTextBox)
{
    // 1999 runs and then an English run that cuts into three sentences, which makes the cutter
    // raise error 9 as in its own test.
    QString tooManyUnits;
    for (int i = 0; i < 999; ++i)
        tooManyUnits += QStringLiteral("中a");
    tooManyUnits += QStringLiteral("中One sentence here. Two sentences here. Three here.");

    struct Case {
        const char* name;
        QAction* MainMenus::*item;
        QString text;
        QString message;
    } cases[] = {
        {"sentences beyond 32,767 characters", &MainMenus::menu_readen_concentence, QString(32768, u'a'), errorBox(6)},
        {"a choice lesson beyond 32,767 characters", &MainMenus::menu_readen_select, QString(32768, u'a'), errorBox(6)},
        {"a mixed lesson beyond 32,767 characters", &MainMenus::menu_readen_complex, QString(32767, u'a'), errorBox(6)},
        {"a mixed lesson beyond 2000 units", &MainMenus::menu_readen_complex, tooManyUnits, errorBox(9)},
        {"a choice lesson without questions", &MainMenus::menu_readen_select, QStringLiteral("I am a student."),
         QStringLiteral("错误\r\n选择题格式不符合规定！")},
        {"a question without options", &MainMenus::menu_readen_select,
         QStringLiteral("1). I _ a student.\r\n2). x_ A.{a} B.b C.c D.d"), QStringLiteral("\r\n选择题格式不符合规定！")},
        {"a stem without a blank", &MainMenus::menu_readen_select,
         QStringLiteral("1). I am a student. A.{am}  B.is  C.are  D.be"), errorBox(5)},
        {"a file that is not there", &MainMenus::menu_readen_concentence, QString(), errorBox(53)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingWindow t;
        // Each case starts from a running sentence plan that has already ticked once. Voice calls
        // are then cleared and box loads counted, so that anything the failed opening touches
        // shows up.
        t.open(t.menus().menu_readen_concentence,
               t.write(QStringLiteral("课文/running.txt"), QStringLiteral("Apple pie.\r\nBanana split.")));
        t.tick();
        t.eVoice().calls.clear();
        int loads = 0;
        QObject::connect(&t.box(), &RichTextBox::changed, [&loads] { ++loads; });

        // A null text means no file is written, so the path points at a file that is not there.
        const QString path = c.text.isNull() ? t.tmp.path(QStringLiteral("课文/none.txt"))
                                             : t.write(QStringLiteral("课文/new.txt"), c.text);
        t.open(t.menus().*c.item, path);
        // Exactly one message must be shown, with no box load, no change to the plan or its
        // records, and no voice call.
        EXPECT_EQ(t.dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(loads, 0);
        EXPECT_EQ(t.box().text(), QStringLiteral("Apple pie.\r\nBanana split."));
        EXPECT_EQ(t.g().play_mod, 4);
        EXPECT_EQ(t.g().read_NUM, 2);
        EXPECT_EQ(t.g().read_records[2].start, 10);
        EXPECT_TRUE(t.eVoice().calls.isEmpty());
        // The running plan goes on where it was.
        t.tick();
        EXPECT_EQ(t.spokenEnglish(), QStringList{"Apple pie."});
    }
}

TEST(PlanOpeners, EmptyAndContentlessLessonsAnswerWithTheirMessages)
{
    struct Case {
        const char* name;
        QAction* MainMenus::*item;
        QString text;
        QString message;
        QString boxAfter;
    } cases[] = {
        {"an empty text", &MainMenus::menu_readen_concentence, QString(""), QStringLiteral("无法读空文本！"), QString()},
        {"an empty choice lesson", &MainMenus::menu_readen_select, QString(""), QStringLiteral("无法读空文本！"), QString()},
        {"a mixed lesson of one character", &MainMenus::menu_readen_complex, QStringLiteral("a"),
         QStringLiteral("文件没有什么内容！"), QStringLiteral("a") + QChar(0xF8F5)},
        {"a mixed lesson with nothing to cut", &MainMenus::menu_readen_complex, QString(3, QChar(0)),
         QStringLiteral("文件格式不符！\r\n运行可能出现错误！\r\n请重新打开原来文件！"), QString(3, QChar(0)) + QChar(0xF8F5)},
        {"a word list without records", &MainMenus::menu_openEC, QStringLiteral("\r\n\"\",\r\n"),
         QStringLiteral("本文件没有有效记录！\r\n文件并不存在或空文件！"), QStringLiteral("Apple pie.")},
    };
    // An empty text empties the box. A mixed lesson leaves its loaded text with the end mark. A
    // word list without records leaves the box as it was. In every case the running plan and its
    // record count stay.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingWindow t;
        t.open(t.menus().menu_readen_concentence, t.write(QStringLiteral("课文/running.txt"), QStringLiteral("Apple pie.")));
        t.open(t.menus().*c.item, t.write(QStringLiteral("课文/new.txt"), c.text));
        EXPECT_EQ(t.dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(t.box().text(), c.boxAfter);
        EXPECT_EQ(t.g().play_mod, 4);
        EXPECT_EQ(t.g().read_NUM, 1);
    }
}

TEST(PlanOpeners, TextLeftOutAtThePlansLimitsIsSaidOnce)
{
    QString sentences600;
    for (int i = 0; i < 600; ++i)
        sentences600 += QStringLiteral("Go %1. ").arg(i);
    QString runOf120;
    for (int i = 0; i < 120; ++i)
        runOf120 += QStringLiteral("Go. ");
    struct Case {
        const char* name;
        QAction* MainMenus::*item;
        QString text;
        QStringList messages;
        qint16 read_NUM;
    } cases[] = {
        {"600 sentences", &MainMenus::menu_readen_concentence, sentences600, {"超过599句的文本将不被读入！"}, 599},
        {"599 sentences", &MainMenus::menu_readen_concentence, sentences600.left(sentences600.indexOf("Go 599")), {}, 599},
        {"a mixed run of 120 sentences", &MainMenus::menu_readen_complex, runOf120,
         {"超过2000段的文本将不被读入！"}, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadingWindow t;
        t.open(t.menus().*c.item, t.write(QStringLiteral("课文/long.txt"), c.text));
        EXPECT_EQ(t.dialogs.messages(), c.messages);
        EXPECT_EQ(t.g().read_NUM, c.read_NUM);
    }
}

TEST(PlanOpeners, WithoutSpeechEveryOpenerShowsTheNotice)
{
    ReadingWindow t;
    // With speech unavailable, each of the six openers shows the same notice. Answering No starts
    // nothing, so play_mod stays -1.
    t.g().tts_OK = false;
    const MainMenus& m = t.menus();
    for (QAction* item : {m.menu_openEC, m.menu_readen_concentence, m.menu_readen_select, m.menu_readen_complex,
                          m.menu_readen, m.pop_menu_Cmd_web_readpage2}) {
        // The answer is queued before each trigger because every opener asks once.
        t.dialogs.answerMessage(MsgResult::No);
        item->trigger();
    }
    EXPECT_EQ(t.dialogs.messages(),
              QStringList(6, QStringLiteral("系统没有安装TTS驱动器，无法读文本。\r\n(是)到Tovik主页下载TTS安装程序")));
    EXPECT_EQ(t.g().play_mod, -1);
}

TEST(TextAsLoaded, IsWhatTheTextBoxGivesBack)
{
    // Lone CRs, lone LFs, U+2028, U+2029, a tab, a NUL and the end mark are all mixed in.
    // textAsLoaded must match what the box returns for each of them, and the first ten characters
    // show lone CR and LF both becoming CRLF.
    const QString text = QStringLiteral("a\r\nb\rc\nd") + QChar(0x2028) + QStringLiteral("e") + QChar(0x2029) +
                         QStringLiteral("\tf") + QChar(0) + QStringLiteral("g\r\n\r\n") + QChar(0xF8F5);
    RichTextBox box;
    box.setText(text);
    EXPECT_EQ(textAsLoaded(text), box.text());
    EXPECT_EQ(textAsLoaded(text).left(10), QStringLiteral("a\r\nb\r\nc\r\nd"));
    EXPECT_TRUE(textAsLoaded(QString()).isEmpty());
}

}  // namespace
