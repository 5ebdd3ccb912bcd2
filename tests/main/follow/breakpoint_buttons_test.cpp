// The four breakpoint buttons and "按现在的分段播放": breakpoints set, inserted, cleared and
// saved as a sync header while a lesson plays, and the marks of the mark face.
#include "main/follow/bar_layout.h"
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_file.h"
#include "tests/main/follow/follow_window.h"
#include "tests/support/file_forms.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A clip of 60,400 ms without sync text, playing in play_mod 10.
struct Playing : FollowWindow {
    QString mp3;
    // Opens the clip without sync text and ticks once. It then clears the dialog and player logs,
    // so each test sees only what its own clicks cause.
    Playing()
    {
        mp3 = audio(QStringLiteral("录音/lesson.mp3"));
        open(mp3, 60400);
        tick();
        dialogs.clear();
        player.calls.clear();
    }
    // Sets the scripted player's position, which the next button click reads.
    void at(qint64 ms) { player.pos = ms; }
    std::vector<int> table(int entries)
    {
        // Returns para_POINT entries 1 to entries, skipping the unused entry 0.
        return std::vector<int>(f().para_POINT.begin() + 1, f().para_POINT.begin() + 1 + entries);
    }
};

TEST(BreakpointButtons, OnlyWhileALessonPlays)
{
    FollowWindow t;
    // Four play modes times five buttons give twenty refusals, one for each click.
    for (int mode : {-1, 4, 14, 19}) {
        t.g().play_mod = static_cast<qint16>(mode);
        for (QToolButton* b : {t.ui().Cmd_setpara, t.ui().Cmd_insertpara, t.ui().Cmd_deletepara,
                               t.ui().Cmd_savepara, t.ui().Cmd_paraplay})
            b->click();
    }
    EXPECT_EQ(t.dialogs.messages(), QStringList(20, QStringLiteral("当前播放模式不支持该操作！")));
}

TEST(BreakpointButtons, SetAppendsInsertKeepsOrderAndTheBarFollows)
{
    Playing t;
    t.at(30000);
    t.ui().Cmd_setpara->click();
    t.at(20000);
    t.ui().Cmd_setpara->click();
    // Set appends in click order, so 20,000 lands after 30,000. Entry 1 is 6, and the last entry
    // is the end mark 60,000, which is 400 ms short of the clip.
    EXPECT_EQ(t.f().para_NUM, 3);
    EXPECT_EQ(t.table(4), (std::vector<int>{6, 30000, 20000, 60000}));
    EXPECT_TRUE(t.f().sync_EDIT);

    Playing u;
    u.at(30000);
    u.ui().Cmd_insertpara->click();
    u.at(20000);
    u.ui().Cmd_insertpara->click();
    // Insert keeps the table in ascending order, whatever the click order.
    EXPECT_EQ(u.table(4), (std::vector<int>{6, 20000, 30000, 60000}));
    const qint32 span = u.windowWidth() - 200 - 4140;
    // A segment's left edge is its start less entry 1, taken over the 60,000 end mark: (20,000 −
    // 6) / 60,000 of the span. The last segment takes whatever is left of the span.
    EXPECT_EQ(u.f().bar_SEGMENT[2].x, qint32(double(19994) / 60000 * span));
    EXPECT_EQ(u.f().bar_SEGMENT[3].width, span - u.f().bar_SEGMENT[3].x);
    // While editing, the engine lets the clip play on past the paragraph starts.
    u.dialogs.allowUnscripted();
    u.menus().menu_repeat_para->trigger();
    u.player.calls.clear();
    u.player.pos = 25000;
    u.tick();
    EXPECT_TRUE(u.player.calls.isEmpty());
    EXPECT_FALSE(u.dialogs.messages().contains(QStringLiteral("canNOT_PARAread")));
}

TEST(BreakpointButtons, ClearingSeeksToFiveAndThenRefuses)
{
    Playing t;
    t.at(30000);
    t.ui().Cmd_setpara->click();
    t.ui().Cmd_deletepara->click();
    // Clearing drops the breakpoint, seeks to 5 and leaves only entry 1, which is 6.
    EXPECT_EQ(t.player.calls, QStringList{"seek 5"});
    EXPECT_EQ(t.f().para_NUM, 1);
    EXPECT_EQ(t.f().para_POINT[1], 6);
    t.ui().Cmd_deletepara->click();
    t.ui().Cmd_savepara->click();
    // With no breakpoints left, both clear and save refuse.
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"没有可清除的断点", "没有可保存的断点"}));
}

TEST(BreakpointButtons, AFirstSetBeforeTwoSecondsLeavesNothingToSave)
{
    Playing t;
    t.at(1500);
    t.ui().Cmd_setpara->click();
    // A set this early overwrites entry 1 instead of adding a paragraph, so there is nothing to
    // save.
    EXPECT_EQ(t.f().para_POINT[1], 1500);
    t.ui().Cmd_savepara->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"没有可保存的断点"});
}

TEST(BreakpointButtons, TheHeaderGoesInFrontOfTheFileAndReplacesTheOneBefore)
{
    Playing t;
    for (qint64 ms : {15200, 31850}) {
        t.at(ms);
        t.ui().Cmd_setpara->click();
    }
    const QString text = t.write(QStringLiteral("录音/lesson.txt"), QStringLiteral("abc 你好"));
    t.dialogs.answerFile(text);
    t.ui().Cmd_savepara->click();
    // The save asks for one file, defaults to the mp3's .txt partner, and asks before overwriting
    // it.
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    const FileDialogRequest& asked = t.dialogs.calls()[0].request;
    EXPECT_EQ(asked.title, QStringLiteral("保存同步信息到文件的前面"));
    EXPECT_EQ(asked.defaultName, t.tmp.path(QStringLiteral("录音/lesson.txt")));
    EXPECT_TRUE(asked.askOverwrite);
    // The header has one CR LF line for each table entry (6, 15,200 and 31,850), followed by the
    // old text in GBK.
    const QByteArray header("<\xCD\xAC\xB2\xBD\xB5\xE3===6>\r\n<\xCD\xAC\xB2\xBD\xB5\xE3===15200>\r\n"
                            "<\xCD\xAC\xB2\xBD\xB5\xE3===31850>\r\n");
    EXPECT_EQ(textfile::readBytes(text), header + gbk::encode(QStringLiteral("abc 你好")));

    // Saved again: still one header, and the text opens as a sync text of three paragraphs.
    t.dialogs.answerFile(text);
    t.ui().Cmd_savepara->click();
    // A second save replaces the header at the front instead of stacking a second one.
    EXPECT_EQ(textfile::readBytes(text), header + gbk::encode(QStringLiteral("abc 你好")));
    // Reopening the clip reads the header back as three paragraph starts.
    t.open(t.mp3, 60400);
    EXPECT_EQ(t.f().para_NUM, 3);
    EXPECT_EQ(t.f().para_POINT[3], 31850);

    // The lesson now carries sync points: its breakpoints are forced back on.
    EXPECT_FALSE(t.ui().Cmd_savepara->isEnabled());
    t.menus().menu_duandian->trigger();
    const QString fresh = t.tmp.path(QStringLiteral("录音/new.txt"));
    // The header written holds para_NUM entries. With para_NUM cut to 2, the 31,850 line is left
    // out, and a new file gets the header alone.
    t.f().para_NUM = 2;
    t.dialogs.answerFile(fresh);
    t.ui().Cmd_savepara->click();
    EXPECT_EQ(textfile::readBytes(fresh), header.left(header.indexOf("<\xCD\xAC\xB2\xBD\xB5\xE3===31850")));

    // Cancelled: nothing is written.
    t.dialogs.clear();
    // An empty answer stands for a cancelled dialog.
    t.dialogs.answerFile(QString());
    t.ui().Cmd_savepara->click();
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

// The header goes in front of a UTF-8 text as UTF-8, its byte order mark kept.
TEST(BreakpointButtons, TheHeaderKeepsTheEncodingOfTheFileItGoesInto)
{
    const QString content = QStringLiteral("第一课\n你好，世界。\n");
    const QString header = QStringLiteral("<同步点===6>\r\n<同步点===15200>\r\n");
    // Each case pairs a file's bytes with the bytes expected after the save; c.what names the case
    // in failures.
    for (const FileForm& c : fileForms(content, header + content)) {
        Playing t;
        t.at(15200);
        t.ui().Cmd_setpara->click();
        const QString text = t.tmp.writeBytes(QStringLiteral("录音/lesson.txt"), c.file);
        t.dialogs.answerFile(text);
        t.ui().Cmd_savepara->click();
        EXPECT_EQ(textfile::readBytes(text), c.saved) << c.what;
    }
}

TEST(BreakpointButtons, AVorezuLessonSavesNoHeader)
{
    FollowWindow t;
    t.openVorezu(t.audio(QStringLiteral("录音/v.mp3")), 60400);
    t.menus().menu_duandian->trigger();
    // This 60,400 ms vorezu clip gives waveTOOL_mode 0, where saving breakpoints is refused.
    ASSERT_EQ(t.f().waveTOOL_mode, 0);
    t.dialogs.clear();
    t.player.pos = 20000;
    t.ui().Cmd_setpara->click();
    t.ui().Cmd_savepara->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"now cannot do it!"});
}

TEST(BreakpointButtons, TheMarkFaceWritesThePositionAndTogglesTheWordMarks)
{
    FollowWindow t;
    t.openVorezu(t.audio(QStringLiteral("录音/v.mp3")), 9999);
    // The 9,999 ms vorezu clip gives waveTOOL_mode 1, the mark face, where the buttons act on the
    // text box and its selection.
    ASSERT_EQ(t.f().waveTOOL_mode, 1);
    t.box().show();
    t.box().setText(QStringLiteral("one two three"));
    t.dialogs.clear();
    t.box().setSelStart(0);
    t.ui().Cmd_savepara->click();
    t.ui().Cmd_setpara->click();
    // Before player.len is given, save asks for a file to be opened. Set with nothing selected
    // refuses.
    EXPECT_EQ(t.dialogs.messages(), (QStringList{"  请先打开文件！", "没有选择文字！"}));

    t.player.len = 10000;
    t.player.pos = 65300;
    t.ui().Cmd_savepara->click();
    // Save writes the position at the caret as minutes, seconds and tenths: 65,300 ms becomes
    // 01:05.3, even though it lies past the 10,000 ms length.
    EXPECT_TRUE(t.box().text().startsWith(QStringLiteral("[news:/p/01:05.3]one")));

    // The 17-character mark plus "one " puts "two" at offset 21.
    t.box().select(21, 3);  // "two"
    // Delete toggles a red underline on, and a second click takes it off again.
    t.ui().Cmd_deletepara->click();
    EXPECT_EQ(t.box().selUnderline(), true);
    EXPECT_EQ(t.box().selColor()->rgb() & 0xFFFFFF, 0xFF0000u);
    t.ui().Cmd_deletepara->click();
    EXPECT_EQ(t.box().selUnderline(), false);
    EXPECT_EQ(t.box().selColor()->rgb() & 0xFFFFFF, 0x000000u);

    // Insert strikes the word through in 0x800000. Set then steps the colour to 0x008000 and back
    // to black, leaving the strike and the word as they are.
    t.ui().Cmd_insertpara->click();
    EXPECT_EQ(t.box().selStrike(), true);
    EXPECT_EQ(t.box().selColor()->rgb() & 0xFFFFFF, 0x800000u);
    t.ui().Cmd_setpara->click();
    EXPECT_EQ(t.box().selColor()->rgb() & 0xFFFFFF, 0x008000u);
    t.ui().Cmd_setpara->click();
    EXPECT_EQ(t.box().selColor()->rgb() & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(t.box().selStrike(), true);
    EXPECT_EQ(t.box().selText(), QStringLiteral("two"));

    // The mark face in play_mod 10 asks for a vorezu lesson.
    t.dialogs.clear();
    // In play_mod 10 the mark face refuses with a critical box.
    t.g().play_mod = 10;
    t.ui().Cmd_setpara->click();
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    EXPECT_EQ(t.dialogs.calls()[0].icon, MsgIcon::Critical);
}

TEST(BreakpointButtons, PlayingByTheParagraphsEndsTheEditing)
{
    Playing t;
    // Before any breakpoint is set there are no paragraphs to play.
    t.ui().Cmd_paraplay->click();
    EXPECT_EQ(t.dialogs.messages(), QStringList{"无分段！"});
    for (qint64 ms : {20000, 40000}) {
        t.at(ms);
        t.ui().Cmd_setpara->click();
    }
    t.f().ab_REPEAT = true;
    t.f().subtitle_ON = true;
    t.menus().menu_repeat_para->setEnabled(false);
    t.player.calls.clear();
    // Playing by the paragraphs restarts from 0 and ends the editing, A-B and subtitle modes. It
    // also switches to paragraph repeat with that menu item re-enabled.
    t.ui().Cmd_paraplay->click();
    EXPECT_EQ(t.player.calls, (QStringList{"seek 0", "play"}));
    EXPECT_FALSE(t.f().sync_EDIT);
    EXPECT_FALSE(t.f().ab_REPEAT);
    EXPECT_FALSE(t.f().subtitle_ON);
    EXPECT_TRUE(t.f().para_REPEAT);
    EXPECT_TRUE(t.menus().menu_repeat_para->isChecked());
    EXPECT_TRUE(t.menus().menu_repeat_para->isEnabled());
    EXPECT_FALSE(t.menus().menu_repeat_all->isChecked());

    // Now the engine repeats the first paragraph.
    t.player.calls.clear();
    // 20,100 is past paragraph 1's end at 20,000, so the clip is sent back to paragraph 1's start,
    // entry 6.
    t.player.pos = 20100;
    t.tick();
    EXPECT_EQ(t.player.calls, QStringList{"seek 6"});
}

}  // namespace
