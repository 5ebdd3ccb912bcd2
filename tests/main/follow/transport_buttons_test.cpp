// The transport row: its two faces, resume and stop in the audio and reading modes, the
// step of previous and next in each play mode, and the marks of the mark face.
#include "main/follow/bar_layout.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/twips.h"
#include "tests/main/follow/follow_window.h"

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QList<QToolButton*> sixButtons(const MainControls& ui)
{
    // The order is previous, next, then the four editing buttons that fourEnabled checks.
    return {ui.Cmd_pre, ui.Cmd_next, ui.Cmd_savepara, ui.Cmd_deletepara, ui.Cmd_insertpara, ui.Cmd_setpara};
}

std::vector<int> pictures(const MainControls& ui)
{
    // Pictures are image-list indices, so a change of face shows up as six numbers.
    std::vector<int> out;
    for (QToolButton* b : sixButtons(ui))
        out.push_back(pictureOf(b));
    return out;
}

bool fourEnabled(const MainControls& ui)
{
    return ui.Cmd_savepara->isEnabled() && ui.Cmd_deletepara->isEnabled() && ui.Cmd_insertpara->isEnabled() &&
           ui.Cmd_setpara->isEnabled();
}

TEST(TransportFaces, TheToolButtonTogglesAndTheMenuForcesTheBreakpointFace)
{
    // The lesson's .txt has sync points at 0 and 10000, so the breakpoint face starts with the
    // four editing buttons disabled.
    FollowWindow t;
    // A lesson with sync points forbids the breakpoint buttons.
    t.write(QStringLiteral("录音/a.txt"), syncLesson({0, 10000}));
    t.open(t.audio(QStringLiteral("录音/a.mp3")));
    ASSERT_FALSE(fourEnabled(t.ui()));
    // The dialogs from opening are cleared here, so the final isEmpty check covers only the clicks
    // and the menu below.
    t.dialogs.clear();

    // The first click switches to the mark face, mode 1, with pictures 47 to 52. In this face the
    // editing buttons are enabled even on a synced lesson.
    t.ui().cmd_waveTOOL->click();
    EXPECT_EQ(t.f().waveTOOL_mode, 1);
    EXPECT_EQ(pictures(t.ui()), (std::vector<int>{47, 48, 49, 50, 51, 52}));
    const char* markTips[] = {"记录当前复读区", "记录当前开始点", "记录当前播放位置", "生词标记", "错词标记", "注析标记"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(sixButtons(t.ui())[i]->toolTip(), QString::fromUtf8(markTips[i]));
    EXPECT_TRUE(fourEnabled(t.ui()));

    // The second click goes back to the breakpoint face, and the sync points disable the four
    // buttons again.
    t.ui().cmd_waveTOOL->click();
    EXPECT_EQ(t.f().waveTOOL_mode, 0);
    EXPECT_EQ(pictures(t.ui()), (std::vector<int>{53, 54, 55, 56, 57, 58}));
    EXPECT_EQ(t.ui().Cmd_setpara->toolTip(), QStringLiteral("设置断点"));
    EXPECT_FALSE(fourEnabled(t.ui()));

    // The tool button is first put back on the mark face, then the menu forces the breakpoint face
    // with paraBTN_ON set. This enables the four buttons despite the sync points, without any
    // dialog.
    t.ui().cmd_waveTOOL->click();
    t.menus().menu_duandian->trigger();
    EXPECT_EQ(t.f().waveTOOL_mode, 0);
    EXPECT_EQ(pictures(t.ui()), (std::vector<int>{53, 54, 55, 56, 57, 58}));
    EXPECT_TRUE(t.f().paraBTN_ON);
    EXPECT_TRUE(fourEnabled(t.ui()));
    EXPECT_TRUE(t.dialogs.calls().isEmpty());
}

TEST(TransportResumeStop, ThePlayerInAudioModesTheReadersInReadingModes)
{
    FollowWindow t;
    // Mode 13 is an audio mode, so stop and resume act on the player.
    t.g().play_mod = 13;
    // Stopping moves Label1 from 6000 twips back to 4140, the left edge it has at paragraph 1.
    twips::setLeft(*t.ui().Label1, 6000);
    t.ui().Cmd_stopread->click();
    EXPECT_TRUE(t.g().wave_PAUSE);
    EXPECT_EQ(t.player.calls, QStringList{"stop"});
    EXPECT_EQ(twips::geometry(*t.ui().Label1).left, 4140);
    t.ui().Cmd_replay->click();
    EXPECT_FALSE(t.g().wave_PAUSE);
    EXPECT_EQ(t.player.calls, (QStringList{"stop", "play"}));

    t.player.calls.clear();
    t.eVoice().calls.clear();
    t.cnVoice().calls.clear();
    t.g().play_mod = 4;
    // The picture is set to MouthOpen first so that the change to 41 on pause can be seen.
    setPicture(t.ui().cmd_web, picture::MouthOpen);
    t.ui().Cmd_stopread->click();
    EXPECT_TRUE(t.g().tts_PAUSE);
    EXPECT_EQ(t.eVoice().calls, QStringList{"pause"});
    EXPECT_EQ(t.cnVoice().calls, QStringList{"pause"});
    EXPECT_EQ(pictureOf(t.ui().cmd_web), 41);
    t.ui().Cmd_replay->click();
    EXPECT_FALSE(t.g().tts_PAUSE);
    EXPECT_EQ(t.eVoice().calls, (QStringList{"pause", "resume"}));
    EXPECT_EQ(t.cnVoice().calls, (QStringList{"pause", "resume"}));

    // Idle, the modes never set, and reading without speech: nothing.
    for (int mode : {-1, 11, 16, 17, 4}) {
        t.g().play_mod = static_cast<qint16>(mode);
        t.g().tts_OK = mode != 4;
        t.ui().Cmd_stopread->click();
        t.ui().Cmd_replay->click();
    }
    EXPECT_TRUE(t.player.calls.isEmpty());
    EXPECT_EQ(t.eVoice().calls.size(), 2);
}

TEST(TransportSteps, ReadingCountersAndTheWholeTextsSentences)
{
    FollowWindow t;
    Globals& g = t.g();
    g.play_mod = 0;
    // With 4 items and the current one the last, next wraps to 1 and resets the step to 1, and
    // previous then wraps back to 4.
    g.en_cn_NUM = 4;
    g.en_cn_NOW = 4;
    g.en_cn_STEP = 3;
    t.ui().Cmd_next->click();
    EXPECT_EQ((std::vector<int>{g.en_cn_NOW, g.en_cn_STEP}), (std::vector<int>{1, 1}));
    t.ui().Cmd_pre->click();
    EXPECT_EQ(g.en_cn_NOW, 4);

    // Modes 3, 4 and 6 share the read counters. Previous from item 1 of 5 wraps to 5, and next
    // returns to 1.
    for (int mode : {3, 4, 6}) {
        g.play_mod = static_cast<qint16>(mode);
        g.read_NUM = 5;
        g.read_NOW = 1;
        g.read_STEP = 2;
        t.ui().Cmd_pre->click();
        EXPECT_EQ((std::vector<int>{g.read_NOW, g.read_STEP}), (std::vector<int>{5, 1})) << mode;
        t.ui().Cmd_next->click();
        EXPECT_EQ(g.read_NOW, 1) << mode;
    }

    t.eVoice().calls.clear();
    // In mode 2 the steps go to the English voice as skips of 2 and -1, the numbers sentenceSkip
    // returns.
    g.play_mod = 2;
    t.ui().Cmd_next->click();
    t.ui().Cmd_pre->click();
    EXPECT_EQ(t.eVoice().calls, (QStringList{"skip 2", "skip -1"}));
    // The speaking goes on: the counters only move.
    EXPECT_TRUE(t.player.calls.isEmpty());
}

TEST(TransportSteps, ParagraphsOnlyWhileRepeatingByParagraph)
{
    FollowWindow t;
    t.dialogs.allowUnscripted();
    const QString mp3 = t.audio(QStringLiteral("录音/a.mp3"));
    t.write(QStringLiteral("录音/a.txt"), syncLesson({0, 10000, 20000}));
    // The clip is 40400 ms long with sync points at 0, 10000 and 20000. One tick lets the window
    // take in the loaded lesson.
    t.open(mp3, 40400);
    t.tick();
    t.player.calls.clear();
    // In whole-clip repeat, next neither seeks nor moves anything.
    t.ui().Cmd_next->click();
    EXPECT_TRUE(t.player.calls.isEmpty());  // whole-clip repeat

    t.menus().menu_repeat_para->trigger();
    t.player.calls.clear();
    t.ui().Cmd_next->click();
    // Next moves to paragraph 2 and resets the repeat counter to 1. It then seeks to that
    // paragraph's point, 10000, moves Label1 to 4140 plus the segment offset within 15 twips, and
    // puts the caret at the paragraph's text.
    EXPECT_EQ((std::vector<int>{t.f().para_NOW, t.f().para_COUNTER}), (std::vector<int>{2, 1}));
    EXPECT_EQ(t.player.calls, QStringList{"seek 10000"});
    EXPECT_NEAR(twips::geometry(*t.ui().Label1).left, 4140 + t.f().bar_SEGMENT[2].x, 15);
    EXPECT_EQ(t.box().selStart(), t.f().txt_POSTION[2].textStart);
    t.ui().Cmd_next->click();
    // From paragraph 2, two more steps reach 3 and then wrap to 1, with Label1 back at 4140.
    t.ui().Cmd_next->click();
    EXPECT_EQ(t.f().para_NOW, 1);
    EXPECT_EQ(twips::geometry(*t.ui().Label1).left, 4140);
    // Previous from paragraph 1 wraps to 3, and the player seeks to 20000.
    t.ui().Cmd_pre->click();
    EXPECT_EQ(t.f().para_NOW, 3);
    EXPECT_EQ(t.player.calls.last(), QStringLiteral("seek 20000"));
}

TEST(TransportSteps, FilesOfALocalListWithTheirSyncTexts)
{
    FollowWindow t;
    const QString a = t.audio(QStringLiteral("录音/a.mp3"));
    const QString b = t.audio(QStringLiteral("录音/b.mp3"));
    // Only b has a lesson text, so a shows an empty box when the list wraps back to it.
    t.write(QStringLiteral("录音/b.txt"), QStringLiteral("Text of b."));
    t.dialogs.answerFiles({a, b});
    t.menus().menu_open_manywave->trigger();
    t.player.calls.clear();
    // check_webTXT(0) together with web_VIEW cleared keeps the text box shown for b's text.
    t.layout.check_webTXT(0);
    t.f().web_VIEW = false;

    t.ui().Cmd_next->click();
    EXPECT_EQ(t.g().song_NOW, 2);
    // A file step stops the player, sets the new source, and plays it. The caption is the program
    // title, four spaces, and the path.
    EXPECT_EQ(t.player.calls, (QStringList{"stop", "setSource " + b, "play"}));
    EXPECT_EQ(t.box().text(), QStringLiteral("Text of b."));
    EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)    ") + b);
    EXPECT_FALSE(t.box().isHidden());
    t.ui().Cmd_next->click();
    EXPECT_EQ(t.g().song_NOW, 1);
    EXPECT_TRUE(t.box().text().isEmpty());
}

TEST(TransportSteps, PlayListEntriesFollowedByTheListPanelWhenItShowsTheSameList)
{
    FollowWindow t;
    // The text in brackets is the title the entry shows. The third entry has none.
    const QStringList entries = {QStringLiteral("http://h/a.mp3[Song A]"), QStringLiteral("http://h/b.mp3[Song B]"),
                                 QStringLiteral("http://h/c.mp3")};
    for (int k = 0; k < entries.size(); ++k) {
        t.g().song_LIST[k + 1] = entries[k];
        t.g().song_ROW[k + 1] = static_cast<qint16>(k + 1);
    }
    t.g().song_NUM = 3;
    t.g().song_NOW = 1;
    t.g().play_mod = 14;
    // stall_TICKS is set to 9 so the test can see the step reset it to 0.
    t.f().stall_TICKS = 9;
    t.ui().List_file->addItems(entries);
    t.ui().List_file->item(0)->setSelected(true);

    // Moving to entry 2 shows "Song B" in the combo and the caption. The list panel, which holds
    // the same entries in the same order, moves its selection to row 2.
    t.ui().Cmd_next->click();
    EXPECT_EQ(t.g().song_NOW, 2);
    EXPECT_EQ(t.player.calls, (QStringList{"stop", "setSource http://h/b.mp3", "play"}));
    EXPECT_EQ(t.ui().text_song->currentText(), QStringLiteral("Song B"));
    EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)    [Song B]"));
    EXPECT_EQ(t.f().stall_TICKS, 0);
    ASSERT_EQ(t.ui().List_file->selectedItems().size(), 1);
    EXPECT_EQ(t.ui().List_file->selectedItems().first()->text(), entries[1]);

    // The panel shows other entries now: it is left alone.
    t.ui().List_file->item(2)->setText(QStringLiteral("http://h/other.mp3"));
    // The third entry has no title in brackets, so the combo shows "c", the file name without its
    // extension. The panel no longer matches the list, so its selection stays on entry 2.
    t.ui().Cmd_next->click();
    EXPECT_EQ(t.ui().text_song->currentText(), QStringLiteral("c"));
    EXPECT_EQ(t.ui().List_file->selectedItems().first()->text(), entries[1]);
    // Next from entry 3 of 3 wraps to entry 1.
    t.ui().Cmd_next->click();
    EXPECT_EQ(t.g().song_NOW, 1);
}

TEST(TransportMarkFace, WritesTheStartAndSectionMarksOfAVorezuLesson)
{
    FollowWindow t;
    // The click switches to the mark face. In mode 14 its buttons refuse with a critical dialog
    // and never touch the player.
    t.ui().cmd_waveTOOL->click();
    t.g().play_mod = 14;
    t.ui().Cmd_next->click();
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls()[0].text, QStringLiteral("当前播放模式不支持该操作！\r\n提示\r\n请你用vorezu兼容方式打开文件"));
    EXPECT_EQ(t.dialogs.calls()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(t.player.calls.isEmpty());

    t.dialogs.clear();
    t.g().play_mod = 18;
    // Next is clicked with the box hidden and previous with only 2 paragraphs. This gives the two
    // messages checked below, and neither click writes a mark.
    t.box().hide();
    t.ui().Cmd_next->click();
    t.box().show();
    t.f().para_NUM = 2;
    t.ui().Cmd_pre->click();
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"文本框没有显示！", "  请先设置开始点和结束点"}));

    t.f().para_NUM = 3;
    // 65300 ms is shown as 01:05.3 and 70950 ms as 01:10.9, so the tenths are cut off and not
    // rounded up.
    t.f().vorezu_START = 65300;
    t.f().vorezu_END = 70950;
    t.box().setText(QStringLiteral("Listen here: XX."));
    // Next replaces the selected "XX" with the start mark, and previous with the caret at the end
    // appends the section mark. The "." that followed "XX" stays between them.
    t.box().select(13, 2);
    t.ui().Cmd_next->click();
    t.box().setSelStart(t.box().textLength());
    t.ui().Cmd_pre->click();
    EXPECT_EQ(t.box().text(), QStringLiteral("Listen here: [news:/p/01:05.3].[news:/s/01:05.3_01:10.9]"));
    // The 17 characters of the start mark at index 13 are written in blue at 10 points.
    t.box().select(13, 17);
    EXPECT_EQ(t.box().selColor()->rgb() & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(t.box().selFontSize(), 10.0);
}

}  // namespace
