// The repeat and display menus, the marker timer, and the commands that insert, strip
// and save sync marks; the player's error box.
#include "main/follow/bar_layout.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/position_bar.h"
#include "platform/widgets/twips.h"
#include "platform/runtime/text_file.h"
#include "tests/main/follow/follow_window.h"
#include "tests/support/file_forms.h"
#include "tests/support/text_samples.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Lesson : FollowWindow {
    QString mp3;
    Lesson()
    {
        mp3 = audio(QStringLiteral("录音/a.mp3"));
        write(QStringLiteral("录音/a.txt"), syncLesson({0, 10000, 20000}));
        open(mp3, 40400);
        tick();
        dialogs.clear();
        player.calls.clear();
    }
};

TEST(RepeatMenus, ParagraphRepeatNeedsParagraphsAndWarnsWithoutSyncTimes)
{
    Lesson t;
    // A single paragraph is not enough: the menu refuses and stays unchecked.
    t.f().para_NUM = 1;
    t.menus().menu_repeat_para->trigger();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"无分段！"});
    EXPECT_FALSE(t.f().para_REPEAT);
    EXPECT_FALSE(t.menus().menu_repeat_para->isChecked());

    t.f().para_NUM = 3;
    // Without sync times, paragraph repeat is still switched on, with a warning, and the clip
    // restarts from 0.
    t.f().para_SYNC = 0;
    t.dialogs.clear();
    t.menus().menu_repeat_para->trigger();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"canNOT_PARAread"});
    EXPECT_TRUE(t.f().para_REPEAT);
    EXPECT_TRUE(t.menus().menu_repeat_para->isChecked());
    EXPECT_FALSE(t.menus().menu_repeat_all->isChecked());
    EXPECT_EQ(t.player.calls, (QStringList{"seek 0", "play"}));

    t.player.calls.clear();
    // Whole-clip repeat takes the check back and seeks to 0 with no play call. It also puts the
    // whole text back in the box.
    t.menus().menu_repeat_all->trigger();
    EXPECT_FALSE(t.f().para_REPEAT);
    EXPECT_TRUE(t.menus().menu_repeat_all->isChecked());
    EXPECT_FALSE(t.menus().menu_repeat_para->isChecked());
    EXPECT_EQ(t.player.calls, QStringList{"seek 0"});
    EXPECT_EQ(t.box().text(), t.f().whole_TEXT);
}

TEST(RepeatMenus, TheCountsCheckThemselvesAndEightMeansEight)
{
    Lesson t;
    // Each count item paired with the para_TIMES value it sets.
    const std::pair<QAction*, int> items[] = {{t.menus().menu_repeat_para_count_2, 2},
                                              {t.menus().menu_repeat_para_count_5, 5},
                                              {t.menus().menu_repeat_para_count_8, 8},
                                              {t.menus().menu_repeat_para_count_3, 3}};
    for (const auto& [item, times] : items) {
        item->trigger();
        item->trigger();  // a second click keeps it checked
        EXPECT_EQ(t.f().para_TIMES, times);
        // Only the item just triggered is checked.
        for (const auto& [other, n] : items)
            EXPECT_EQ(other->isChecked(), other == item) << times << " " << n;
    }
}

TEST(DisplayMenus, RefusalsOfTheDisplayModes)
{
    Lesson t;
    // The refusals come in order. play_mod 4 refuses both modes. Under play_mod 10, text_KIND 1 is
    // refused outright, text_KIND 2 with one paragraph has no paragraphs, and text_KIND 0 has no
    // text. The check stays on the whole-text item throughout.
    t.g().play_mod = 4;
    t.menus().menu_show_alltxt->trigger();
    t.menus().menu_show_para->trigger();
    t.g().play_mod = 10;
    t.f().text_KIND = 1;
    t.menus().menu_show_alltxt_and_sentance->trigger();
    t.f().text_KIND = 2;
    t.f().para_NUM = 1;
    t.menus().menu_show_alltxt_and_sentance->trigger();
    t.f().text_KIND = 0;
    t.menus().menu_show_alltxt->trigger();
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"当前播放模式不支持该操作！", "当前播放模式不支持该操作！",
                                                 "当前参数不支持该操作！", "无分段！", "无文本可以显示！"}));
    EXPECT_TRUE(t.menus().menu_show_alltxt->isChecked());
    EXPECT_FALSE(t.menus().menu_show_alltxt_and_sentance->isChecked());
}

TEST(DisplayMenus, WholeTextWithTheSentenceInTheLabelThenBackToTheWholeText)
{
    Lesson t;
    // label_SIZE becomes the label's point size.
    t.g().label_SIZE = 17;
    t.menus().menu_show_alltxt_and_sentance->trigger();
    // The sentence display turns paragraph repeat and sentence mode on at show level 1, and splits
    // paragraph 1 into sentences.
    EXPECT_TRUE(t.f().para_REPEAT);
    EXPECT_TRUE(t.f().sentence_MODE);
    EXPECT_EQ(t.f().show_LEVEL, 1);
    EXPECT_TRUE(t.menus().menu_show_alltxt_and_sentance->isChecked());
    EXPECT_FALSE(t.menus().menu_show_alltxt->isChecked());
    EXPECT_EQ(t.box().text(), t.f().whole_TEXT);  // the box keeps the whole text
    EXPECT_EQ(t.f().para_SENTENCE[1].text[1], QStringLiteral("Paragraph 1."));
    EXPECT_FALSE(t.ui().Label_english->isHidden());
    EXPECT_TRUE(t.ui().RealAudio1->isHidden());  // band layout 6
    EXPECT_EQ(t.ui().Label_english->font().pointSize(), 17);

    // Going back drops the level and sentence mode and shows the player again.
    t.menus().menu_show_alltxt->trigger();
    EXPECT_EQ(t.f().show_LEVEL, 0);
    EXPECT_FALSE(t.f().sentence_MODE);
    EXPECT_TRUE(t.menus().menu_show_alltxt->isChecked());
    EXPECT_FALSE(t.ui().RealAudio1->isHidden());
}

TEST(DisplayMenus, ParagraphDisplayShowsTheParagraphAndFollowsTheRepeat)
{
    Lesson t;
    t.menus().menu_show_para->trigger();
    EXPECT_TRUE(t.menus().menu_show_para->isChecked());
    EXPECT_EQ(t.f().show_LEVEL, 1);
    // Paragraph 1 rebuilt from its sentences.
    EXPECT_EQ(t.box().text(), QStringLiteral("Paragraph 1.\r\n"));
    // With one play for each paragraph, reaching 10,000 moves on to paragraph 2, whose text
    // replaces paragraph 1's.
    t.f().para_TIMES = 1;
    t.player.pos = 10000;
    t.tick();
    EXPECT_EQ(t.f().para_NOW, 2);
    EXPECT_EQ(t.box().text(), QStringLiteral("Paragraph 2.\r\n"));
}

TEST(MarkerTimer, MovesWithinTheParagraphOrOverTheWholeBarAndTurnsTheRecord)
{
    Lesson t;
    // The bar runs from 4,140 to 200 twips short of the window's right edge.
    const qint32 span = t.windowWidth() - 200 - 4140;
    t.player.pos = 15000;
    // Paragraph 2 spans 10,000 to 20,000 ms on the second quarter of the span, so 15,000 ms is at
    // span/4 + span/8. A 15-twip tolerance allows for rounding.
    t.second();
    // Halfway through paragraph 2's stretch.
    EXPECT_NEAR(twips::geometry(*t.ui().Label1).left, 4140 + span / 4 + span / 8, 15);
    EXPECT_EQ(pictureOf(t.ui().CMD_ABOUT2), picture::AboutStep4);

    // With para_SYNC 0 the marker runs over the whole bar, and 30,000 of 40,000 ms is three
    // quarters of the span.
    t.f().para_SYNC = 0;
    t.player.pos = 30000;
    t.second();
    EXPECT_NEAR(twips::geometry(*t.ui().Label1).left, 4140 + span * 3 / 4, 15);
    EXPECT_EQ(pictureOf(t.ui().CMD_ABOUT), picture::AboutStep3);

    // Past the last boundary the marker stays and the record does not turn.
    t.f().para_SYNC = 1;
    // 40,100 is past the 40,000 boundary.
    t.player.pos = 40100;
    t.second();
    EXPECT_NEAR(twips::geometry(*t.ui().Label1).left, 4140 + span * 3 / 4, 15);
    EXPECT_EQ(pictureOf(t.ui().CMD_ABOUT), picture::AboutStep3);
}

TEST(MarkerTimer, LeavingTheAudioModesPaintsTheBarBlack)
{
    Lesson t;
    ASSERT_GT(t.ui().positionBar->spans().size(), 1);
    // play_mod 4 repaints the bar as one black span and marks it clean. It resets the paragraph
    // state to one unsynced paragraph and returns the marker to the left edge.
    t.g().play_mod = 4;
    t.second();
    ASSERT_EQ(t.ui().positionBar->spans().size(), 1);
    EXPECT_EQ(t.ui().positionBar->spans().first().color, QColor(Qt::black));
    EXPECT_TRUE(t.f().bar_CLEAN);
    EXPECT_EQ((std::vector<int>{t.f().para_NUM, t.f().para_NOW, t.f().para_SYNC}), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(twips::geometry(*t.ui().Label1).left, 4140);
}

TEST(MarkerTimer, FourParagraphsAreBlackBlueYellowRed)
{
    FollowWindow t;
    // Five paragraphs give five spans, and the colour cycle comes back to black at the fifth.
    t.write(QStringLiteral("录音/b.txt"), syncLesson({0, 1000, 2000, 3000, 4000}));
    t.open(t.audio(QStringLiteral("录音/b.mp3")), 5400);
    t.tick();
    QList<QColor> colours;
    for (const PositionBar::Span& s : t.ui().positionBar->spans())
        colours << s.color;
    EXPECT_EQ(colours, (QList<QColor>{Qt::black, Qt::blue, Qt::yellow, Qt::red, Qt::black}));
}

TEST(SyncCommands, InsertAMarkAtTheCaretWithItsRefusals)
{
    Lesson t;
    // The mark goes in at the caret, ahead of the text's own first mark.
    t.player.pos = 12345;
    t.box().setSelStart(0);
    t.menus().menu_insert->trigger();
    EXPECT_TRUE(t.box().text().startsWith(QStringLiteral("<同步点===12345><同步点===0>")));

    // The refusals in turn: paragraph repeat on, the box hidden, then play_mod 13.
    t.f().para_REPEAT = true;
    t.menus().menu_insert->trigger();
    t.box().hide();
    t.menus().menu_insert->trigger();
    t.g().play_mod = 13;
    t.menus().menu_insert->trigger();
    EXPECT_EQ(t.dialogs.messages(),
              (QStringList{"只有全文重复才能插入同步点！", "当前无显示的文本", "当前播放方式不支持该操作！"}));
}

TEST(SyncCommands, CtrlCInTheTextBoxInsertsAMarkAsTheMenuAcceleratorDoes)
{
    Lesson t;
    // The window is shown and the box focused so that the key press reaches the box.
    t.window.show();
    t.box().setFocus();
    t.box().setSelStart(t.box().textLength());
    t.player.pos = 777;
    QTest::keyClick(&t.box(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(t.box().text().endsWith(QStringLiteral("<同步点===777>")));

    // With "同步(&C)" disabled the key is the text box's again.
    t.menus().menu_txt->menuAction()->setEnabled(false);
    const QString before = t.box().text();
    QTest::keyClick(&t.box(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(t.box().text(), before);
}

TEST(SyncCommands, StripAndSave)
{
    Lesson t;
    // Stripping removes each mark and leaves the paragraphs on CR LF lines.
    t.menus().menu_delete->trigger();
    EXPECT_EQ(t.box().text(), QStringLiteral("Paragraph 1.\r\nParagraph 2.\r\nParagraph 3.\r\n"));

    t.box().setText(QStringLiteral("<同步点===123456789>x and more text"));
    // A mark that the strip rejects stops it with a message and leaves the text untouched.
    t.menus().menu_delete->trigger();
    EXPECT_EQ(t.dialogs.calls().last().text, QStringLiteral("不是完整的<同步点===time>格式!\r\n请手工清除！"));
    EXPECT_EQ(t.box().text(), QStringLiteral("<同步点===123456789>x and more text"));

    // Saving a shorter text over a longer file leaves only the new text.
    const QString target = t.write(QStringLiteral("录音/a.txt"), QString(500, u'x'));
    t.box().setText(QStringLiteral("短文"));
    t.dialogs.answerFile(target);
    // The dialog's default name is the mp3 path with its last four characters replaced by ".txt".
    t.menus().menu_asve->trigger();
    const FileDialogRequest& asked = t.dialogs.calls().last().request;
    EXPECT_EQ(asked.title, QStringLiteral("保存同步文件到对应音频文件的位置"));
    EXPECT_EQ(asked.defaultName, t.mp3.left(t.mp3.size() - 4) + QStringLiteral(".txt"));
    // The old file is truncated, so only the new text's GBK bytes remain.
    EXPECT_EQ(TempProgramFolder::readBytes(target), gbk::encode(QStringLiteral("短文")));

    t.box().setText(QString());
    // An empty box leaves nothing to save.
    t.menus().menu_asve->trigger();
    EXPECT_EQ(t.dialogs.messages().last(), QStringLiteral("当前音频文件无文本"));
}

TEST(SyncCommands, ASavedSyncTextKeepsEveryCharacter)
{
    Lesson t;
    const QString target = t.tmp.path(QStringLiteral("录音/a.txt"));
    for (const TextSample& sample : textSamples()) {
        // Each sample, wrapped in a mark and CR LF, must read back exactly. Samples that GBK can
        // hold must also be written as GBK bytes.
        const QString text = QStringLiteral("<同步点===0>") + sample.text + QStringLiteral("\r\n");
        t.box().setText(text);
        t.dialogs.answerFile(target);
        t.menus().menu_asve->trigger();
        EXPECT_EQ(textfile::readText(target), text) << sample.what;
        if (sample.gbkOnly) {
            EXPECT_EQ(TempProgramFolder::readBytes(target), gbk::encode(text));
        }
    }
}

// A sync text another editor wrote in UTF-8 (line feeds, with or without a byte order
// mark) is UTF-8 still after a mark is inserted and the text saved over it; a GBK text stays
// GBK, and a new file is GBK.
TEST(SyncCommands, ASavedSyncTextKeepsTheEncodingOfTheFileItReplaces)
{
    const QString lesson = QStringLiteral("<同步点===0>第一段：欢迎学习。\n<同步点===5000>第二段：再见。\n");
    const QString saved =
        QStringLiteral("<同步点===0>第一段：欢迎学习。\r\n<同步点===2500><同步点===5000>第二段：再见。\r\n");
    for (const FileForm& c : fileForms(lesson, saved)) {
        FollowWindow t;
        const QString mp3 = t.audio(QStringLiteral("录音/a.mp3"));
        const QString txt = t.tmp.writeBytes(QStringLiteral("录音/a.txt"), c.file);
        t.open(mp3, 40400);
        t.tick();
        ASSERT_EQ(t.f().para_NUM, 2) << c.what;
        // The caret is at the 5,000 mark, so the 2,500 mark lands just before it. The saved form
        // also turns the line feeds into CR LF.
        t.box().setSelStart(t.box().text().indexOf(QStringLiteral("<同步点===5000>")));
        t.player.pos = 2500;
        t.menus().menu_insert->trigger();
        t.dialogs.answerFile(txt);
        t.menus().menu_asve->trigger();
        EXPECT_EQ(TempProgramFolder::readBytes(txt), c.saved) << c.what;
        EXPECT_EQ(textfile::readText(txt), saved) << c.what;

        const QString fresh = t.tmp.path(QStringLiteral("录音/b.txt"));
        t.dialogs.answerFile(fresh);
        t.menus().menu_asve->trigger();
        // A new file has no encoding to keep, so it gets GBK.
        EXPECT_EQ(TempProgramFolder::readBytes(fresh), gbk::encode(saved)) << c.what;
        // None of the saves raised a message.
        EXPECT_TRUE(t.dialogs.messages().isEmpty()) << t.dialogs.messages().join(u' ').toStdString();
    }
}

TEST(PlayerErrors, TheErrorEventShowsErr)
{
    Lesson t;
    t.player.failLoading();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"err"});
}

}  // namespace
