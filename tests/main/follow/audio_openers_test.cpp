// Opening audio: one file with its sync text, several files, a typed address and any file
// by its type.
#include "main/browse/no_text_page.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/image_list.h"
#include "tests/main/follow/follow_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A QMenu's enabled state is read through its menuAction.
bool enabled(QMenu* menu) { return menu->menuAction()->isEnabled(); }

TEST(OpenAudio, OneFileWithItsSyncTextPlaysInMode10)
{
    FollowWindow t;
    const QString mp3 = t.audio(QStringLiteral("录音/课文.1/第一课.mp3"));
    // The same-name rule cuts the file name only and finds the text ignoring case.
    t.write(QStringLiteral("录音/课文.1/第一课.TXT"), syncLesson({0, 10000, 20000}));
    // end_MARK starts true, and the English voice log is emptied, so that the effects of the open
    // can be seen alone.
    t.f().end_MARK = true;
    t.eVoice().calls.clear();

    t.open(mp3);
    // The file dialog opens in the recordings folder.
    EXPECT_EQ(t.dialogs.calls().first().request.startFolder, t.tmp.path(QStringLiteral("录音")));
    EXPECT_EQ(t.g().play_mod, 10);
    // The single-file caption puts three spaces before the path; the many-file caption at
    // OpenManyFiles puts four.
    EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)   ") + mp3);
    // A single open sets the source and plays, with no stop or seek before it.
    EXPECT_EQ(t.player.calls, (QStringList{"setSource " + mp3, "play"}));
    // Both speech voices are purged.
    EXPECT_EQ(t.eVoice().calls, QStringList{"purge"});
    EXPECT_EQ(t.cnVoice().calls, QStringList{"purge"});
    EXPECT_EQ(t.f().para_NUM, 3);
    // Paragraph text keeps the CR of the CRLF after it.
    EXPECT_EQ(t.f().para_TEXT[2], QStringLiteral("Paragraph 2.\r"));
    // para_SYNC 1 and text_KIND 2 mark a sync text, with playback at paragraph 1 and its counter
    // at 1.
    EXPECT_EQ((std::vector<int>{t.f().para_SYNC, t.f().text_KIND, t.f().para_NOW, t.f().para_COUNTER}),
              (std::vector<int>{1, 2, 1, 1}));
    EXPECT_FALSE(t.f().end_MARK);
    EXPECT_FALSE(t.f().bar_CLEAN);
    EXPECT_FALSE(t.f().paraBTN_ON);
    EXPECT_EQ(t.box().text(), syncLesson({0, 10000, 20000}));
    EXPECT_FALSE(t.box().isHidden());
    EXPECT_EQ(t.f().whole_TEXT, t.box().text());
    EXPECT_EQ(t.ui().text_song->currentText(), QStringLiteral("第一课"));
    for (QMenu* menu : {t.menus().menu_repeat, t.menus().menu_show, t.menus().menu_txt})
        EXPECT_TRUE(enabled(menu));
    for (QAction* item : {t.menus().menu_repeat_para, t.menus().menu_show_alltxt, t.menus().menu_show_alltxt_and_sentance})
        EXPECT_TRUE(item->isEnabled());
    // txt_POSTION keeps each mark's character offset in the box text.
    EXPECT_EQ(t.f().txt_POSTION[2].markStart, t.box().text().indexOf(QStringLiteral("<同步点===10000>")));
    EXPECT_EQ(t.f().txt_POSTION[1].valid, 1);
    EXPECT_EQ(pictureOf(t.ui().Cmd_setpara), picture::SetBreakpoint);
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

// A sync text a Linux editor saved, in UTF-8 without a mark, beside its audio.
TEST(OpenAudio, AUtf8SyncTextGivesItsMarks)
{
    FollowWindow t;
    const QString mp3 = t.audio(QStringLiteral("录音/utf8课.mp3"));
    // Raw UTF-8 bytes are written without a byte order mark.
    t.tmp.writeBytes(QStringLiteral("录音/utf8课.txt"), syncLesson({0, 10000, 20000}).toUtf8());
    t.open(mp3);
    EXPECT_EQ(t.f().para_NUM, 3);
    EXPECT_EQ(t.box().text(), syncLesson({0, 10000, 20000}));
    EXPECT_EQ(t.f().txt_POSTION[2].markStart, t.box().text().indexOf(QStringLiteral("<同步点===10000>")));
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

TEST(OpenAudio, WithoutSyncTextTheBreakpointsAreAllowedAndTheDisplayItemsNot)
{
    FollowWindow t;
    t.open(t.audio(QStringLiteral("录音/lesson.mp3")));
    EXPECT_EQ(t.g().play_mod, 10);
    EXPECT_EQ((std::vector<int>{t.f().para_SYNC, t.f().text_KIND}), (std::vector<int>{0, 0}));
    // With no text, the breakpoint button is on and every display item is greyed.
    EXPECT_TRUE(t.f().paraBTN_ON);
    EXPECT_TRUE(t.box().text().isEmpty());
    for (QAction* item : {t.menus().menu_repeat_para, t.menus().menu_show_alltxt, t.menus().menu_show_para,
                          t.menus().menu_show_sentence, t.menus().menu_show_alltxt_and_sentance})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_TRUE(t.dialogs.messages().isEmpty());

    // A plain text beside it allows the whole-text display only.
    t.write(QStringLiteral("录音/plain.txt"), QStringLiteral("Just words."));
    t.open(t.audio(QStringLiteral("录音/plain.mp3")));
    // A text with no marks sets text_KIND to 1, and only the whole-text display is enabled.
    EXPECT_EQ(t.f().text_KIND, 1);
    EXPECT_TRUE(t.menus().menu_show_alltxt->isEnabled());
    EXPECT_FALSE(t.menus().menu_show_para->isEnabled());
}

TEST(OpenAudio, ARefusedSyncTextLeavesTheTablesOfTheLessonBefore)
{
    FollowWindow t;
    t.write(QStringLiteral("录音/a.txt"), syncLesson({0, 5000}));
    t.open(t.audio(QStringLiteral("录音/a.mp3")));
    ASSERT_EQ(t.f().para_NUM, 2);

    QString many;
    // Writes 29 marks 100 ms apart.
    for (int k = 0; k < 29; ++k)
        many += QStringLiteral("<同步点===%1>Part %1.\r\n").arg(k * 100);
    t.write(QStringLiteral("录音/b.txt"), many);
    t.dialogs.clear();
    t.open(t.audio(QStringLiteral("录音/b.mp3")));
    EXPECT_EQ(t.dialogs.messages(), QStringList{"错误，同步点超过30个！"});
    // The refused text drops para_SYNC and text_KIND to 0. para_POINT and para_TEXT keep lesson
    // a's values, while the box and the address box show b.txt.
    EXPECT_EQ((std::vector<int>{t.f().para_SYNC, t.f().text_KIND}), (std::vector<int>{0, 0}));
    EXPECT_EQ(t.f().para_POINT[2], 5000);  // the earlier lesson's times are whole
    EXPECT_EQ(t.f().para_TEXT[1], QStringLiteral("Paragraph 1.\r"));
    EXPECT_EQ(t.box().text(), many);
    EXPECT_EQ(t.ui().cboAddress->currentText(), t.tmp.path(QStringLiteral("录音/b.txt")));
}

TEST(OpenAudio, AFormatErrorIsReportedAndTheAudioPlaysAllTheSame)
{
    FollowWindow t;
    // An eight-digit time fails the format check.
    t.write(QStringLiteral("录音/a.txt"), QStringLiteral("<同步点===12345678>Hello there."));
    t.open(t.audio(QStringLiteral("录音/a.mp3")));
    // calls() also logs the file request, so the format box is the second call. Playback still
    // starts.
    ASSERT_EQ(t.dialogs.calls().size(), 2);
    EXPECT_EQ(t.dialogs.calls()[1].text,
              QStringLiteral("不是完整的<同步点===time>格式!\r\n请手工改正，然后保存同步文本！"));
    EXPECT_EQ(t.dialogs.calls()[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(t.player.calls.last(), QStringLiteral("play"));
}

TEST(OpenAudio, PagesGoToTheBrowserOtherTypesAreOfferedToTheDesktopMissingFilesAreReported)
{
    FollowWindow t;
    // A page is sent to the browser. play_mod stays -1 and the player is never called.
    const QString page = t.write(QStringLiteral("录音/a.htm"), QStringLiteral("<p>hi</p>"));
    t.open(page);
    ASSERT_FALSE(t.browser.calls.isEmpty());
    EXPECT_EQ(t.browser.calls.last(), "navigate " + page);
    EXPECT_EQ(t.g().play_mod, -1);
    EXPECT_TRUE(t.player.calls.isEmpty());

    const QString movie = t.audio(QStringLiteral("录音/a.ogg"));
    // Answering Yes hands the file to the desktop shell; playback mode is still not entered.
    t.dialogs.answerMessage(MsgResult::Yes);
    t.open(movie);
    EXPECT_EQ(t.dialogs.calls().last().text, QStringLiteral("我无法播放该文件类型\r\n用windos打开么？"));
    EXPECT_EQ(t.shell.opened, QStringList{movie});
    EXPECT_EQ(t.g().play_mod, -1);

    // A missing file gets a not-found box and leaves play_mod at -1.
    t.open(t.tmp.path(QStringLiteral("录音/gone.mp3")));
    EXPECT_TRUE(t.dialogs.messages().last().contains(QStringLiteral("文件未找到")));
    EXPECT_EQ(t.g().play_mod, -1);
}

TEST(OpenAudio, TheAboutButtonOpensInTheCurrentFolderTheMenuInTheRecordings)
{
    FollowWindow t;
    const QString mp3 = t.audio(QStringLiteral("录音/a.mp3"));
    // CMD_ABOUT2's file dialog starts in the process's current folder, and open_CURDIR is false
    // afterwards.
    t.dialogs.answerFile(mp3);
    t.ui().CMD_ABOUT2->click();
    EXPECT_EQ(t.dialogs.calls().last().request.startFolder, QDir::currentPath());
    EXPECT_FALSE(t.f().open_CURDIR);
    EXPECT_EQ(t.g().play_mod, 10);
}

TEST(OpenManyFiles, TheDialogsListWithSpacesInNames)
{
    FollowWindow t;
    // Slot 3 is filled beforehand to show that only slots 1 and 2 are written.
    t.g().song_LIST[3] = QStringLiteral("kept");
    const QString ab = t.audio(QStringLiteral("录音/a b.mp3"));
    const QString c = t.audio(QStringLiteral("录音/c.mp3"));
    t.write(QStringLiteral("录音/a b.txt"), syncLesson({0, 3000}));
    t.dialogs.answerFiles({ab, c});
    t.menus().menu_open_manywave->trigger();

    EXPECT_EQ(t.g().song_NUM, 2);
    EXPECT_EQ(t.g().song_NOW, 1);
    EXPECT_EQ((QStringList{t.g().song_LIST[1], t.g().song_LIST[2], t.g().song_LIST[3]}), (QStringList{ab, c, "kept"}));
    EXPECT_EQ(t.g().play_mod, 13);
    EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)    ") + ab);
    // Many-file play stops first, then sets the source, seeks to 0 and plays.
    EXPECT_EQ(t.player.calls, (QStringList{"stop", "setSource " + ab, "seek 0", "play"}));
    EXPECT_EQ(t.box().text(), syncLesson({0, 3000}));
    // The bar is cleaned after the text was read.
    EXPECT_EQ((std::vector<int>{t.f().para_NUM, t.f().para_SYNC}), (std::vector<int>{1, 0}));
    EXPECT_TRUE(t.f().bar_CLEAN);
    EXPECT_FALSE(enabled(t.menus().menu_repeat));
    EXPECT_FALSE(t.f().paraBTN_ON);
}

TEST(OpenManyFiles, MoreThanFiveHundredAreRefusedBeforeAnythingChanges)
{
    FollowWindow t;
    QStringList files;
    // 501 names are refused with a critical box. song_NUM stays 0 and nothing is played.
    for (int i = 0; i < 501; ++i)
        files << QStringLiteral("/x/%1.mp3").arg(i);
    t.dialogs.answerFiles(files);
    t.menus().menu_open_manywave->trigger();
    EXPECT_EQ(t.dialogs.calls().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(t.dialogs.messages().last().contains(QStringLiteral("下标越界")));
    EXPECT_EQ(t.g().song_NUM, 0);
    EXPECT_EQ(t.g().play_mod, -1);
    EXPECT_TRUE(t.player.calls.isEmpty());
}

TEST(OpenNetAddress, PlaysTheTypedAddressOnceInMode15)
{
    FollowWindow t;
    // An empty input plays nothing; the prompt text of the input box is checked.
    t.dialogs.answerInput(QString());
    t.menus().menu_opennet->trigger();
    EXPECT_EQ(t.g().play_mod, -1);
    EXPECT_EQ(t.dialogs.calls().last().text, QStringLiteral("输入网路地址"));

    t.dialogs.answerInput(QStringLiteral("http://127.0.0.1:9/x.mp3"));
    t.menus().menu_opennet->trigger();
    // A typed address plays in mode 15, and the caption shows it after three spaces; the text menu
    // stays greyed.
    EXPECT_EQ(t.g().play_mod, 15);
    EXPECT_EQ(t.player.calls, (QStringList{"setSource http://127.0.0.1:9/x.mp3", "play"}));
    EXPECT_EQ(t.m().caption(), QStringLiteral("Tovik(Ver5.89)   http://127.0.0.1:9/x.mp3"));
    EXPECT_FALSE(enabled(t.menus().menu_txt));
}

TEST(OpenAnyFile, AudioWithoutAPageShowsTheNoTextPageForItsName)
{
    FollowWindow t;
    // Copies the no-text page template from the source folder named by TOVIK_SOURCE_DIR.
    QFile::copy(qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content/配置/没有文字.html"),
                t.tmp.path(QStringLiteral("配置/没有文字.html")));
    // The quote and angle brackets in the name test that they are escaped in the page.
    const QString mp3 = t.audio(QStringLiteral("录音/a\"><b>x.mp3"));
    t.dialogs.answerFile(mp3);
    t.ui().cmd_wave->click();

    EXPECT_EQ(t.g().play_mod, 10);
    EXPECT_EQ(t.player.calls, (QStringList{"setSource " + mp3, "play"}));
    EXPECT_EQ(t.ui().text_song->currentText(), QStringLiteral("a\"><b>x"));
    const QString page = noTextPagePath(t.tmp.folder());
    ASSERT_FALSE(t.browser.calls.isEmpty());
    EXPECT_EQ(t.browser.calls.last(), "navigate " + page);
    const QByteArray bytes = TempProgramFolder::readBytes(page);
    // The generated page holds the name as HTML entities and never the raw sequence.
    EXPECT_TRUE(bytes.contains("word=a&quot;&gt;&lt;b&gt;x"));
    EXPECT_FALSE(bytes.contains("\"><b>"));
    EXPECT_TRUE(t.f().bar_CLEAN);
}

TEST(OpenAnyFile, ATextPlaysItsSameNameAudioAndShowsItselfOrItsPage)
{
    FollowWindow t;
    const QString txt = t.write(QStringLiteral("录音/lesson.txt"), QStringLiteral("words"));
    // With both .ram and .wav beside the text, the .ram file is the one played.
    const QString ram = t.audio(QStringLiteral("录音/lesson.ram"));
    t.audio(QStringLiteral("录音/lesson.wav"));
    t.dialogs.answerFile(txt);
    t.ui().cmd_wave->click();
    EXPECT_EQ(t.player.calls, (QStringList{"setSource " + ram, "play"}));
    ASSERT_FALSE(t.browser.calls.isEmpty());
    // The chosen text itself is shown in the browser.
    EXPECT_EQ(t.browser.calls.last(), "navigate " + txt);

    // Without same-name audio only the page is shown.
    FollowWindow u;
    const QString alone = u.write(QStringLiteral("录音/alone.htm"), QStringLiteral("<p>x</p>"));
    u.dialogs.answerFile(alone);
    u.ui().cmd_wave->click();
    EXPECT_EQ(u.g().play_mod, -1);
    EXPECT_TRUE(u.player.calls.isEmpty());
    ASSERT_FALSE(u.browser.calls.isEmpty());
    EXPECT_EQ(u.browser.calls.last(), "navigate " + alone);
}

}  // namespace
