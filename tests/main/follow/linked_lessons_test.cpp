// Linked lessons: the two openers, selections made links, and double-clicked links played
// or shown.
#include "platform/widgets/image_list.h"
#include "platform/widgets/rtf_writer.h"
#include "tests/main/follow/follow_window.h"

#include <QComboBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A linked lesson: a clip link, a page link and an "app.path" page link, in blue.
QString linkedLesson()
{
    // Built as an RTF document so that each link run carries a blue character colour; the trailing
    // bracketed name uses the default format, so it stays black and lets a later double-click show
    // that brackets alone make no link.
    RtfDocument lesson;
    RtfCharFormat link;
    link.color = QColor(0, 0, 255);
    lesson.append(QStringLiteral("Hear it: "), RtfCharFormat{});
    lesson.append(QStringLiteral("<clips\\one.mp3>"), link);
    lesson.append(QStringLiteral(" Read: "), RtfCharFormat{});
    lesson.append(QStringLiteral("<APP.PATH\\网站\\x.htm>"), link);
    lesson.append(QStringLiteral(" or black <not a link.mp3>."), RtfCharFormat{});
    return rtf::write(lesson);
}

TEST(LinkedLessons, TheOpenersShowTheLessonAndPlayNothing)
{
    // A member pointer lets one loop trigger either menu item; each case also names the folder the
    // dialog must start in and the play_mod the opener must leave.
    const std::tuple<QAction* MainMenus::*, const char*, int> openers[] = {
        {&MainMenus::menu_i_hate_read_english, "我恨读英语", 19},
        {&MainMenus::menu_i_love_read_english, "我爱读英语", 20}};
    for (const auto& [item, folder, mode] : openers) {
        // A fresh window for each opener, so neither case sees the other's dialog calls, player
        // log or voice calls.
        FollowWindow t;
        const QString path = t.write(QString::fromUtf8(folder) + QStringLiteral("/Lesson One.rtf"), linkedLesson());
        // A clip is loaded and the log cleared first, so the single expected stop shows that
        // opening a lesson halts that clip and loads none.
        t.player.setSource(QStringLiteral("/old.mp3"));
        t.player.calls.clear();
        t.dialogs.answerFile(path);
        (t.menus().*item)->trigger();
        const FileDialogRequest& asked = t.dialogs.calls()[0].request;
        EXPECT_EQ(asked.title, QStringLiteral("请选择你要打开的文本文件！"));
        EXPECT_EQ(asked.startFolder, t.tmp.path(QString::fromUtf8(folder)));
        EXPECT_EQ(asked.filter, QStringLiteral("rtf文件*.rtf|*.rtf|文本文件*.rtf*.txt|*.rtf;*.txt"));
        EXPECT_EQ(t.g().play_mod, mode);
        EXPECT_EQ(t.player.calls, QStringList{"stop"});
        EXPECT_EQ(t.eVoice().calls, QStringList{"purge"});
        EXPECT_TRUE(t.box().text().startsWith(QStringLiteral("Hear it: <clips\\one.mp3>")));
        EXPECT_FALSE(t.box().isHidden());
        EXPECT_FALSE(t.browser.visible());
        EXPECT_EQ(t.f().waveTOOL_mode, 1);
        EXPECT_EQ(pictureOf(t.ui().Cmd_setpara), picture::NoteMark);
        // The caption is the padded program title followed by the lesson's full path; the song box
        // shows the file name lower-cased and without its extension.
        EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)    ") + path);
        EXPECT_EQ(t.ui().text_song->currentText(), QStringLiteral("lesson one"));
        EXPECT_FALSE(t.f().bar_CLEAN);
    }
}

TEST(LinkedLessons, DoubleClickedLinksPlayTheirClipsOrShowTheirPages)
{
    FollowWindow t;
    const QString path = t.write(QStringLiteral("我爱读英语/lesson.rtf"), linkedLesson());
    t.dialogs.answerFile(path);
    t.menus().menu_i_love_read_english->trigger();
    t.player.calls.clear();
    // Set beforehand so the check after the click shows that playing a linked clip clears it.
    t.g().wave_PAUSE = true;

    t.doubleClickOn(QStringLiteral("one.mp3"));
    // The link is relative to the lesson's folder, so clips\one.mp3 becomes 我爱读英语/clips/one.mp3.
    EXPECT_EQ(t.player.calls, (QStringList{"setSource " + t.tmp.path(QStringLiteral("我爱读英语/clips/one.mp3")), "play"}));
    EXPECT_FALSE(t.g().wave_PAUSE);
    // The clip repeats while no other link is chosen.
    t.player.finishLoading(30000);
    // At 29600 of 30000 ms the clip is near enough its end that one tick3 rewinds it to 1 ms and
    // plays it again.
    t.player.advance(29600);
    t.player.calls.clear();
    t.tick3();
    EXPECT_EQ(t.player.calls, (QStringList{"seek 1", "play"}));

    t.player.calls.clear();
    t.doubleClickOn(QStringLiteral("x.htm"));
    // APP.PATH stands for the program folder, not the lesson's, so the page is 网站/x.htm at the top
    // of tmp and goes to the browser.
    EXPECT_EQ(t.browser.calls, QStringList{"navigate " + t.tmp.path(QStringLiteral("网站/x.htm"))});
    EXPECT_TRUE(t.player.calls.isEmpty());

    t.browser.calls.clear();
    t.layout.check_webTXT(1);
    t.doubleClickOn(QStringLiteral("not a link"), 4);
    t.doubleClickOn(QStringLiteral("Hear it"));
    // Neither the black bracketed name nor plain text reacts to a double-click.
    EXPECT_TRUE(t.player.calls.isEmpty());
    EXPECT_TRUE(t.browser.calls.isEmpty());
}

TEST(LinkedLessons, InTheFirstModeEveryLinkGoesToThePlayer)
{
    FollowWindow t;
    t.dialogs.answerFile(t.write(QStringLiteral("我恨读英语/lesson.rtf"), linkedLesson()));
    t.menus().menu_i_hate_read_english->trigger();
    t.player.calls.clear();
    t.doubleClickOn(QStringLiteral("x.htm"));
    ASSERT_EQ(t.player.calls.size(), 2);
    // Here APP.PATH is kept as a folder name: the whole link, backslashes turned to slashes, is
    // taken under the lesson's folder and given to the player.
    EXPECT_TRUE(t.player.calls[0].endsWith(QStringLiteral("/我恨读英语/APP.PATH/网站/x.htm")));
    EXPECT_TRUE(t.browser.calls.isEmpty());
}

TEST(LinkedLessons, ASelectionOfEightCharactersBecomesALink)
{
    FollowWindow t;
    // sevenxx starts at 5 and is seven characters long; eight.mp3 starts at 16 and is nine.
    t.box().setText(QStringLiteral("Play sevenxx or eight.mp3 now"));
    t.box().select(5, 7);
    t.menus().menu_marktosuperlink->trigger();
    ASSERT_EQ(t.dialogs.calls().size(), 1);
    // Outside play_mod 19 the command refuses with a critical message.
    EXPECT_EQ(t.dialogs.calls()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(t.dialogs.calls()[0].text,
              QStringLiteral("当前播放模式不支持该操作！\r\n提示\r\n或者用<我恨读英语>方式打开文件\r\n或者用<我恨读英语>方式打开文件"));

    // In mode 19 the seven-character selection still becomes no link: the text stays as it was.
    t.g().play_mod = 19;
    t.menus().menu_marktosuperlink->trigger();
    EXPECT_EQ(t.box().text(), QStringLiteral("Play sevenxx or eight.mp3 now"));

    // The nine-character name gains angle brackets; reselecting 11 characters from 16 covers the
    // whole bracketed link, whose colour (alpha masked off) must be blue and whose size must be 12
    // points.
    t.box().select(16, 9);
    t.menus().menu_marktosuperlink->trigger();
    EXPECT_EQ(t.box().text(), QStringLiteral("Play sevenxx or <eight.mp3> now"));
    t.box().select(16, 11);
    EXPECT_EQ(t.box().selColor()->rgb() & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(t.box().selFontSize(), 12.0);

    // Made a link again: it turns black, brackets and size kept, and no longer plays.
    t.menus().menu_marktosuperlink->trigger();
    // An already bracketed selection is turned back to black with no extra brackets, and a black
    // bracket no longer plays on double-click.
    EXPECT_EQ(t.box().selColor()->rgb() & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(t.box().text(), QStringLiteral("Play sevenxx or <eight.mp3> now"));
    t.player.calls.clear();
    t.doubleClickOn(QStringLiteral("eight"));
    EXPECT_TRUE(t.player.calls.isEmpty());
}

}  // namespace
