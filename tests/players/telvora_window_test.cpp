// The TV player's window with fake players and scripted boxes: its start, the channels in
// their players, the local play list, net lists, the layer and the exit question.
#include "platform/runtime/gbk_codec.h"
#include "platform/widgets/window_layer.h"
#include "players/frm_shaper.h"
#include "shared/handshake.h"
#include "tests/players/players_rig.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QStringList kCommandLines = {"双击本框打开项目", "总在表面", "正常位置", "", "", ""};

// Fixture for the TV window: it shows the window and waits for exposure, so every test starts from
// a mapped window. player(0) is the first player and player(1) the media player, one for each of
// the two image panels asked for at start.
struct Telvora : PlayerRig<frm_shaper> {
    Telvora()
    {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    frm_shaper& w() { return *window; }
    FakePlayer& real() { return player(0); }
    FakePlayer& media() { return player(1); }
    // isHidden reads only the widget's own hide/show state, so these answers do not depend on
    // whether the parent window is visible.
    bool realShown() const { return !window->RealAudio1Display->isHidden(); }
    bool mediaShown() const { return !window->MediaPlayer1Display->isHidden(); }
    // Empties both call logs so later expectations see only new calls; otherwise the start
    // picture's setSource, seek and play would stay in real().calls.
    void clearCalls()
    {
        real().calls.clear();
        media().calls.clear();
    }
    // A local play list chosen in the open dialog.
    void openLocal(const QStringList& paths)
    {
        // The queued answer is what the fake open-files dialog returns on the click; an empty list
        // acts as a cancelled dialog.
        fakes.dialogs.answerFiles(paths);
        window->Cmd_open->click();
    }
    // A net list file written as the lists are written (GBK, quoted records, CR LF).
    QString writeNetList(const QString& name, const QStringList& records)
    {
        // Each record is quoted, GBK-encoded and ended with CR LF; the returned path in the
        // temporary folder is the answer the file dialog is given.
        QByteArray bytes;
        for (const QString& r : records)
            bytes += gbk::encode(u'"' + r + u'"') + "\r\n";
        return tmp.writeBytes(QStringLiteral("网站/下载文件列表/") + name, bytes);
    }
};

TEST(TelvoraWindow, StartsOnTopWithTheIdlePictureAndTheCommandLines)
{
    Telvora t;
    frm_shaper& w = t.w();
    EXPECT_TRUE(t.loaded);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Telvora(VER1.01)"));
    // One bare image window is asked for each player, and in that order.
    EXPECT_EQ(t.fakes.players.panelsAsked, (QList<PlayerPanels>{PlayerPanels::ImageWindow, PlayerPanels::ImageWindow}));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(windowlayer::isTopMost(w));
    // Only the first player starts at all: it plays the site folder's picture from position 0,
    // while the media player gets no call and stays hidden.
    EXPECT_EQ(t.real().calls, (QStringList{"setSource " + t.tmp.path("网站/displaypic.jpg"), "seek 0", "play"}));
    EXPECT_TRUE(t.media().calls.isEmpty());
    EXPECT_TRUE(t.realShown());
    EXPECT_FALSE(t.mediaShown());
    // Both displays share one rectangle, so showing one and hiding the other swaps the picture in
    // place.
    EXPECT_EQ(w.MediaPlayer1Display->geometry(), w.RealAudio1Display->geometry());
    EXPECT_EQ(w.RealAudio1Display->geometry(), QRect(184, 16, 393, 345));
    EXPECT_EQ(w.Label1->text(), QStringLiteral("[Tovik牌]网络电视机"));
    EXPECT_FALSE(w.Label2->text().isEmpty());
    // Six lines, of which the last three are empty; later counts add these 6 to what a list
    // brings.
    EXPECT_EQ(linesOf(*w.List1), kCommandLines);
    // Timer1_Timer, run every 300 ms, is what advances a local play list; the tests below call it
    // by hand.
    EXPECT_TRUE(w.Timer1.isActive());
    EXPECT_EQ(w.Timer1.interval(), 300);
    EXPECT_TRUE(t.fakes.dialogs.calls().isEmpty());

    // Cut to the body and the two wings: the corners between them are not the window's.
    const QRegion mask = w.mask();
    // Points in the body near its top and bottom edges, and in each wing, must lie inside the
    // window's mask.
    for (QPoint inside : {QPoint(380, 5), QPoint(380, 390), QPoint(90, 300), QPoint(670, 300)})
        EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();
    // The window's own corner, points above each wing and the far bottom-right corner must lie
    // outside.
    for (QPoint outside : {QPoint(0, 0), QPoint(90, 100), QPoint(670, 100), QPoint(176, 0), QPoint(757, 397)})
        EXPECT_FALSE(mask.contains(outside)) << outside.x() << "," << outside.y();

    // Nine buttons, each 25 by 25; Command6 and Command7 carry empty tooltips.
    const struct {
        QPushButton* button;
        const char* tip;
    } tips[] = {{w.Cmd_playtv, "选电视台"}, {w.cmd_radio, "选广播台"}, {w.Cmd_open, "打开本地文件"},
                {w.Cmd_open_list, "打开网络列表"}, {w.CMD_PRE, "上一曲"}, {w.CMD_NEXT, "下一曲"},
                {w.Command6, ""}, {w.Command7, ""}, {w.cmd_exit, "关闭"}};
    for (const auto& b : tips) {
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.tip));
        EXPECT_EQ(b.button->size(), QSize(25, 25));
    }
}

TEST(TelvoraWindow, ChannelsPlayInTheirOwnPlayerAndNameThemselves)
{
    Telvora t;
    frm_shaper& w = t.w();
    w.Cmd_playtv->click();
    // 26 lines are the 6 fixed lines plus 20 channels, the first channel following straight after
    // them.
    ASSERT_EQ(linesOf(*w.List1).size(), 26);
    EXPECT_EQ(linesOf(*w.List1).mid(0, 7), kCommandLines + QStringList{"台湾好消息"});
    t.clearCalls();

    doubleClickLine(*w.List1, QStringLiteral("丽水一台"));
    const QString lishui = t.fakes.settings.get(Setting::StreamTvLishui1);
    // A media-player channel takes its address from the settings: the media player stops, loads
    // and plays, the first player only stops, and the displays swap.
    EXPECT_EQ(t.media().calls, (QStringList{"stop", "setSource " + lishui, "play"}));
    EXPECT_EQ(t.real().calls, QStringList{"stop"});
    EXPECT_TRUE(t.mediaShown());
    EXPECT_FALSE(t.realShown());
    EXPECT_EQ(w.Label2->text(), QStringLiteral("丽水一台"));

    // The radio stations all play in the first player; the list of TV channels is gone.
    w.cmd_radio->click();
    // 6 fixed lines plus 13 stations: the radio list replaces the TV list instead of extending it.
    EXPECT_EQ(linesOf(*w.List1).size(), 19);
    EXPECT_TRUE(w.List1->findItems(QStringLiteral("丽水一台"), Qt::MatchExactly).isEmpty());
    t.clearCalls();
    doubleClickLine(*w.List1, QStringLiteral("bbc news"));
    // A radio station reverses the roles: the first player stops, loads and plays, and the media
    // player only stops.
    EXPECT_EQ(t.real().calls, (QStringList{"stop", "setSource " + t.fakes.settings.get(Setting::StreamTvBbc), "play"}));
    EXPECT_EQ(t.media().calls, QStringList{"stop"});
    EXPECT_TRUE(t.realShown());
    EXPECT_FALSE(t.mediaShown());
    EXPECT_EQ(w.Label2->text(), QStringLiteral("bbc news"));

    // A TV channel's name plays it while the radio stations are listed: lines are keys.
    w.open_tvSHAPER(QStringLiteral("x"), QStringLiteral("y"), 2);  // no such player
    EXPECT_EQ(w.Label2->text(), QStringLiteral("y"));
    EXPECT_TRUE(t.realShown());
}

TEST(TelvoraWindow, CommandLinesAndEmptyLines)
{
    Telvora t;
    frm_shaper& w = t.w();
    t.clearCalls();
    // nth picks the first, second and third empty line in turn; neither they nor the first command
    // line reach a player.
    for (int nth = 0; nth < 3; ++nth)
        doubleClickLine(*w.List1, QString(), nth);
    doubleClickLine(*w.List1, QStringLiteral("双击本框打开项目"));
    EXPECT_TRUE(t.real().calls.isEmpty());
    EXPECT_TRUE(t.media().calls.isEmpty());

    // The third command line drops the window from the top layer and the second puts it back,
    // without any player call.
    doubleClickLine(*w.List1, QStringLiteral("正常位置"));
    EXPECT_FALSE(windowlayer::isTopMost(w));
    doubleClickLine(*w.List1, QStringLiteral("总在表面"));
    EXPECT_TRUE(windowlayer::isTopMost(w));
    EXPECT_TRUE(t.real().calls.isEmpty());

    // A press on a line puts its text into the list's tip.
    QListWidgetItem* line = w.List1->item(1);
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, w.List1->visualItemRect(line).center());
    EXPECT_EQ(w.List1->toolTip(), QStringLiteral("总在表面"));
}

TEST(TelvoraWindow, LocalPlayListStepsWrapsAndAdvancesByItself)
{
    Telvora t;
    frm_shaper& w = t.w();
    // The first file name has a space; the dialog below offers the same name without it as its
    // default.
    const QStringList paths = {"/home/u/录音/雨 一直下.mp3", "/home/u/录音/b.wav", "/home/u/录音/c.rm"};
    t.clearCalls();
    t.openLocal(paths);

    const FakeDialogs::Call& dialog = t.fakes.dialogs.calls().at(0);
    EXPECT_EQ(dialog.kind, FakeDialogs::Kind::OpenFiles);
    EXPECT_EQ(dialog.request.title, QStringLiteral("选择你要打开的文件"));
    EXPECT_EQ(dialog.request.startFolder, t.tmp.path("录音"));
    EXPECT_EQ(dialog.request.defaultName, QStringLiteral("雨一直下.mp3"));
    EXPECT_TRUE(dialog.request.filter.startsWith(QStringLiteral("所有音频")));
    EXPECT_TRUE(dialog.request.filter.contains(QStringLiteral("|*.rm;*.ram;*.mp3;*.wav;*.rmm;*.ra;*.mid;*.midi;*.snd|")));
    // Three files under the 500 limit bring no message box, so the dialog is the only call.
    EXPECT_EQ(t.fakes.dialogs.calls().size(), 1);  // no box

    // The chosen paths follow the six fixed lines, in the order given.
    EXPECT_EQ(linesOf(*w.List1), kCommandLines + paths);
    // The first path starts at once in the first player, with no stop before it.
    EXPECT_EQ(t.real().calls, (QStringList{"setSource " + paths[0], "seek 0", "play"}));
    EXPECT_EQ(w.Label2->text(), paths[0]);

    // Next and Pre wrap: from paths[1], two Pre steps go 1 → 0 → 2, and Next from 2 returns to 0.
    w.CMD_NEXT->click();
    EXPECT_EQ(playerLocalPath(t.real().src), paths[1]);
    EXPECT_EQ(w.Label2->text(), paths[1]);
    w.CMD_PRE->click();
    w.CMD_PRE->click();
    EXPECT_EQ(playerLocalPath(t.real().src), paths[2]);
    w.CMD_NEXT->click();
    EXPECT_EQ(playerLocalPath(t.real().src), paths[0]);

    // Listing the channels leaves the play list playing.
    w.Cmd_playtv->click();

    // A clip of 10 s never advances by itself; one a millisecond longer does, 400 ms early.
    t.real().len = 10000;
    // len 10000 with pos 9999 is within 400 ms of the end, yet the list does not advance.
    t.real().pos = 9999;
    w.Timer1_Timer();
    EXPECT_EQ(playerLocalPath(t.real().src), paths[0]);
    t.real().len = 10001;
    // With len 10001 the step point is 10001 − 400 = 9601: pos 9600 stays on paths[0] and pos 9601
    // moves on to paths[1].
    t.real().pos = 9600;
    w.Timer1_Timer();
    EXPECT_EQ(playerLocalPath(t.real().src), paths[0]);
    t.real().pos = 9601;
    w.Timer1_Timer();
    EXPECT_EQ(playerLocalPath(t.real().src), paths[1]);
    EXPECT_EQ(w.Label2->text(), paths[1]);
    w.Timer1_Timer();  // the next clip's length is not known yet
    EXPECT_EQ(playerLocalPath(t.real().src), paths[1]);
}

TEST(TelvoraWindow, APathDoubleClickedPlaysOnceAndTheListStopsStepping)
{
    Telvora t;
    frm_shaper& w = t.w();
    const QStringList paths = {"/m/a.mp3", "/m/b.mp3"};
    t.openLocal(paths);
    // A path double-clicked from the list plays alone, and playList() stops stepping.
    doubleClickLine(*w.List1, paths[1]);
    EXPECT_EQ(playerLocalPath(t.real().src), paths[1]);
    EXPECT_EQ(w.Label2->text(), paths[1]);
    EXPECT_FALSE(w.playList().isPlaying());

    t.clearCalls();
    w.CMD_NEXT->click();
    w.CMD_PRE->click();
    t.real().len = 20000;
    t.real().pos = 19999;
    w.Timer1_Timer();
    // Neither Next, Pre nor a tick at the clip's last millisecond makes any player call now.
    EXPECT_TRUE(t.real().calls.isEmpty());

    t.openLocal(paths);  // a list opened again steps again
    w.CMD_NEXT->click();
    // The reopened list begins again at paths[0], so one Next reaches paths[1].
    EXPECT_EQ(playerLocalPath(t.real().src), paths[1]);
}

TEST(TelvoraWindow, ALocalListLeavesAMediaPlayerChannelPlayingOnTheScreen)
{
    Telvora t;
    frm_shaper& w = t.w();
    w.Cmd_playtv->click();
    doubleClickLine(*w.List1, QStringLiteral("凤凰卫视"));
    t.clearCalls();
    // A local list loads into the first player only; the media player gets no call and its display
    // stays the one shown.
    t.openLocal({QStringLiteral("/m/a.mp3")});
    EXPECT_TRUE(t.media().calls.isEmpty());
    EXPECT_TRUE(t.mediaShown());
    EXPECT_FALSE(t.realShown());
    EXPECT_EQ(playerLocalPath(t.real().src), QStringLiteral("/m/a.mp3"));
}

TEST(TelvoraWindow, LocalListsKeepTheFirst500AndCancelChangesNothing)
{
    Telvora t;
    frm_shaper& w = t.w();
    QStringList many;
    // 501 paths, one over the limit.
    for (int i = 1; i <= 501; ++i)
        many << QStringLiteral("/m/%1.mp3").arg(i);
    t.openLocal(many);
    // The first 500 are kept, both in List1 after the 6 fixed lines and in the play list, and one
    // message says so.
    EXPECT_EQ(w.List1->count(), 6 + 500);
    EXPECT_EQ(w.playList().count(), 500);
    EXPECT_EQ(t.fakes.dialogs.messages(), QStringList{"超过500的记录将不被读入！"});

    t.fakes.dialogs.clear();
    t.clearCalls();
    // An empty answer, the cancelled dialog, keeps the 506 lines and makes neither a player call
    // nor a message.
    t.openLocal({});
    EXPECT_EQ(w.List1->count(), 506);
    EXPECT_TRUE(t.real().calls.isEmpty());
    EXPECT_TRUE(t.fakes.dialogs.messages().isEmpty());
}

TEST(TelvoraWindow, NetListsAreListedAndTheirEntriesPlayTheirAddress)
{
    Telvora t;
    frm_shaper& w = t.w();
    t.openLocal({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")});
    t.fakes.dialogs.clear();
    const QString list = t.writeNetList(QStringLiteral("我喜欢听的歌.txt"),
                                        {"http://h/歌曲/雨一直下.mp3[雨一直下]", "abcd", "rtsp://h/live.rm"});
    t.fakes.dialogs.answerFile(list);
    w.Cmd_open_list->click();

    const FakeDialogs::Call& dialog = t.fakes.dialogs.calls().at(0);
    EXPECT_EQ(dialog.kind, FakeDialogs::Kind::OpenFile);
    EXPECT_EQ(dialog.request.title, QStringLiteral("选择你要打开的网络列表"));
    EXPECT_EQ(dialog.request.startFolder, t.tmp.path("网站/下载文件列表"));
    EXPECT_EQ(dialog.request.filter, QStringLiteral("网络列表*.txt|*.txt"));
    EXPECT_EQ(dialog.request.defaultName, QStringLiteral("我喜欢听的歌.txt"));
    EXPECT_EQ(linesOf(*w.List1), kCommandLines + QStringList({"http://h/歌曲/雨一直下.mp3[雨一直下]", "rtsp://h/live.rm"}));
    // Loading a net list leaves the local play list stepping: Next still moves it on to b.mp3.
    EXPECT_TRUE(w.playList().isPlaying());  // the local list goes on
    w.CMD_NEXT->click();
    EXPECT_EQ(playerLocalPath(t.real().src), QStringLiteral("/m/b.mp3"));

    t.clearCalls();
    doubleClickLine(*w.List1, QStringLiteral("http://h/歌曲/雨一直下.mp3[雨一直下]"));
    // The bracketed part is cut off: the text before "[" is both the address played and the text
    // in Label2, and the play list stops stepping.
    EXPECT_EQ(t.real().calls, (QStringList{"stop", "setSource http://h/歌曲/雨一直下.mp3", "play"}));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("http://h/歌曲/雨一直下.mp3"));
    EXPECT_FALSE(w.playList().isPlaying());
}

TEST(TelvoraWindow, NetListsOf500AndMoreSayTheLimitAndAMissingFileIsError53)
{
    Telvora t;
    frm_shaper& w = t.w();
    // 499, 500 and 501 records: the list holds min(n, 500) entries, and the message comes from 500
    // on, even when nothing is dropped.
    for (int n : {499, 500, 501}) {
        QStringList records;
        for (int i = 1; i <= n; ++i)
            records << QStringLiteral("http://h/%1.mp3").arg(i);
        t.fakes.dialogs.clear();
        t.fakes.dialogs.answerFile(t.writeNetList(QStringLiteral("list%1.txt").arg(n), records));
        w.Cmd_open_list->click();
        EXPECT_EQ(w.List1->count(), 6 + qMin(n, 500)) << n;
        const QStringList said = n < 500 ? QStringList() : QStringList{"超过500的记录将不被读入！"};
        EXPECT_EQ(t.fakes.dialogs.messages(), said) << n;
    }

    t.fakes.dialogs.clear();
    // A file that does not exist gives one critical message headed with error number 53.
    t.fakes.dialogs.answerFile(t.tmp.path("网站/下载文件列表/没有.txt"));
    w.Cmd_open_list->click();
    ASSERT_EQ(t.fakes.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.fakes.dialogs.messages()[0].startsWith(QStringLiteral("错误号：53")));
    EXPECT_EQ(t.fakes.dialogs.calls().last().icon, MsgIcon::Critical);
    EXPECT_EQ(w.List1->count(), 506);  // the list shown before stays

    t.fakes.dialogs.clear();
    t.fakes.dialogs.answerFile(QString());  // cancelled: nothing at all
    w.Cmd_open_list->click();
    EXPECT_TRUE(t.fakes.dialogs.messages().isEmpty());
}

TEST(TelvoraWindow, ThePlayersErrorsAreShown)
{
    Telvora t;
    t.w().open_tvSHAPER(QStringLiteral("rtsp://h/cn8.smil"), QStringLiteral("CN8"), 0);
    // The fake player's load failure becomes one message: the address and the player's reason
    // joined by CR LF.
    t.real().failLoading(QStringLiteral("unrecognized file format"));
    ASSERT_EQ(t.fakes.dialogs.messages().size(), 1);
    EXPECT_EQ(t.fakes.dialogs.messages()[0], QStringLiteral("无法播放：rtsp://h/cn8.smil\r\nunrecognized file format"));
}

TEST(TelvoraWindow, AChannelWithoutAnAddressSaysSoAndClearsThePicture)
{
    Telvora t;
    frm_shaper& w = t.w();
    // An empty address and one of only a space and a tab both count as no address.
    t.fakes.settings.set(Setting::StreamTvLishui2, QString());      // the media player's
    t.fakes.settings.set(Setting::StreamRadioBloomberg, QStringLiteral(" \t"));  // the first player's
    w.Cmd_playtv->click();
    doubleClickLine(*w.List1, QStringLiteral("丽水一台"));
    t.clearCalls();

    doubleClickLine(*w.List1, QStringLiteral("丽水二台"));
    // The media player is stopped and given an empty source but not played; it stays shown, Label2
    // names the channel and one exclamation message follows.
    EXPECT_EQ(t.media().calls, (QStringList{"stop", "setSource "}));  // its clip, and so its picture, gone
    EXPECT_TRUE(t.media().src.isEmpty());
    EXPECT_TRUE(t.mediaShown());
    EXPECT_EQ(w.Label2->text(), QStringLiteral("丽水二台"));
    ASSERT_EQ(t.fakes.dialogs.messages(), QStringList{"“丽水二台”没有播放地址，无法播放。"});
    EXPECT_EQ(t.fakes.dialogs.calls().last().icon, MsgIcon::Exclamation);

    w.cmd_radio->click();
    t.clearCalls();
    doubleClickLine(*w.List1, QStringLiteral("bloomberg"));
    // The first player is treated the same way for the station whose address is only whitespace.
    EXPECT_EQ(t.real().calls, (QStringList{"stop", "setSource "}));
    EXPECT_TRUE(t.realShown());
    EXPECT_EQ(t.fakes.dialogs.messages().last(), QStringLiteral("“bloomberg”没有播放地址，无法播放。"));
}

TEST(TelvoraWindow, TheExitQuestionLeavesTheTopLayer)
{
    Telvora t;
    frm_shaper& w = t.w();
    // Answering No keeps the window shown but leaves it off the top layer.
    t.fakes.dialogs.answerMessage(MsgResult::No);
    w.cmd_exit->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(windowlayer::isTopMost(w));
    EXPECT_TRUE(t.fakes.dialogs.messages()[0].startsWith(QStringLiteral("将要退出：\r\nTelvora(VER1.01)")));

    t.clearCalls();
    t.fakes.dialogs.answerMessage(MsgResult::Yes);
    w.cmd_exit->click();
    // Answering Yes leaves "0" in Telvora's run file, as check_run reads it, and stops both
    // players.
    EXPECT_EQ(check_run(t.tmp.folder().runFile(QStringLiteral("Telvora"))), QStringLiteral("0"));
    EXPECT_EQ(t.real().calls, QStringList{"stop"});
    EXPECT_EQ(t.media().calls, QStringList{"stop"});
}

TEST(TelvoraWindow, NoPlayerNoWindow)
{
    TempProgramFolder tmp;
    ToolFakes fakes(tmp.folder());
    // The fake player factory fails, so constructing frm_shaper must throw VbError 429 whose
    // description ends with the factory's reason.
    fakes.players.fails = true;
    const std::unique_ptr<ToolFrame> frame = fakes.frame(frm_shaper::toolIdentity());
    try {
        frm_shaper window(*frame, fakes.adapters());
        ADD_FAILURE() << "made without a player";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 429);
        EXPECT_TRUE(e.description().endsWith(fakes.players.why));
    }
}

}  // namespace
