// Both players on mpv (null audio): a local clip from Telvora's play list, streams of the
// loopback server chosen as a channel or typed as an address, a SMIL channel, which the
// player cannot read, and play lists that cannot be fetched.
#include "platform/curl/curl_http.h"
#include "platform/curl/transfer_error_text.h"
#include "platform/mpv/mpv_player.h"
#include "platform/mpv/play_list_fetch.h"
#include "players/frm_shaper.h"
#include "players/frm_vedio.h"
#include "tests/players/players_rig.h"
#include "tests/support/late_sound_clips.h"
#include "tests/support/loopback/loopback_server.h"
#include "tests/support/tone_wav.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

PlayerFactory nullAudioMpv()
{
    return [](PlayerPanels panels, QString* why) -> std::unique_ptr<IPlayer> {
        MpvPlayerOptions options;
        options.panels = panels;
        options.audioOutput = QStringLiteral("null");
        return MpvPlayer::create(options, why);
    };
}

// The player as the entry makes it: its play lists fetched by curl, within `limits`.
PlayerFactory mpvOverCurl(IHttp& http, PlayListLimits limits)
{
    return [&http, limits](PlayerPanels panels, QString* why) -> std::unique_ptr<IPlayer> {
        MpvPlayerOptions options;
        options.panels = panels;
        options.audioOutput = QStringLiteral("null");
        options.fetchPlayList = playListFetchOver(http);
        options.playListLimits = limits;
        return MpvPlayer::create(options, why);
    };
}

class PlayersOnMpv : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(server.listen(0, &error)) << error.toStdString();
    }
    static bool waitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 20000); }
    static void doubleClick(frm_shaper& w, const QString& line)
    {
        w.List1->setCurrentItem(w.List1->findItems(line, Qt::MatchExactly).value(0));
        w.List1_DblClick();
    }

    QTemporaryDir served;
    LoopbackServer server{served.path()};
};

TEST_F(PlayersOnMpv, TelvoraPlaysALocalClipThenAChannelsLiveStream)
{
    PlayerRig<frm_shaper> t([this](ToolFakes& f) {
        f.makePlayer = nullAudioMpv();
        f.settings.set(Setting::StreamTvBbc, server.url(QStringLiteral("_live.wav")));
    });
    frm_shaper& w = *t.window;
    IPlayer& real = w.RealAudio1();
    const QString clip = t.tmp.path(QStringLiteral("录音/第 1 课.wav"));
    ASSERT_TRUE(writeFile(clip, toneWav(12)));
    t.fakes.dialogs.answerFiles({clip});
    w.Cmd_open->click();
    ASSERT_TRUE(waitFor([&] { return real.length() > 0 && real.position() >= 300; }));
    EXPECT_NEAR(real.length(), 12000, 50);
    EXPECT_EQ(real.source(), QStringLiteral("file://") + clip);

    w.Cmd_playtv->click();
    doubleClick(w, QStringLiteral("BBC"));
    EXPECT_EQ(w.Label2->text(), QStringLiteral("BBC"));
    ASSERT_TRUE(waitFor([&] { return real.position() >= 2000; })) << real.position();
    EXPECT_EQ(real.length(), 0);  // a live stream
    EXPECT_EQ(real.playState(), kPlayPlaying);
    EXPECT_EQ(t.fakes.dialogs.calls().size(), 1);  // the open dialog; no error
}

TEST_F(PlayersOnMpv, VistoraPlaysATypedStream)
{
    PlayerRig<Frm_vedio> v([](ToolFakes& f) { f.makePlayer = nullAudioMpv(); });
    const QString live = server.url(QStringLiteral("_live.wav"));
    v.fakes.dialogs.answerInput(live);
    v.window->open->trigger();
    IPlayer& player = v.window->RealAudio1();
    ASSERT_TRUE(waitFor([&] { return player.position() >= 2000; })) << player.position();
    EXPECT_EQ(player.playState(), kPlayPlaying);
    EXPECT_EQ(v.window->windowTitle(), v.title() + QStringLiteral("    ") + live);
}

// Clips whose length the player only estimates, typed as a path or an address: those whose
// bytes all come play to their end with no box; one whose server goes half way says so.
TEST_F(PlayersOnMpv, VistoraPlaysClipsWithEstimatedLengthsToTheirEndAndSaysWhenOneIsCut)
{
    QStringList whole;
    QStringList cut;
    for (const QString& name : lateSoundClipNames()) {
        ASSERT_TRUE(writeLateSoundClip(served.filePath(name))) << name.toStdString();
        whole << served.filePath(name) << server.url(name) << server.url(QStringLiteral("_whole/") + name);
        cut << server.url(QStringLiteral("_cut/") + name);
    }
    // One window a clip, all playing at once.
    std::vector<std::unique_ptr<PlayerRig<Frm_vedio>>> rigs;
    for (const QString& address : whole + cut) {
        rigs.push_back(std::make_unique<PlayerRig<Frm_vedio>>([](ToolFakes& f) { f.makePlayer = nullAudioMpv(); }));
        rigs.back()->fakes.dialogs.answerInput(address);
        rigs.back()->window->open->trigger();
    }
    auto ended = [](PlayerRig<Frm_vedio>& v) {
        IPlayer& p = v.window->RealAudio1();
        return p.playState() == kPlayStopped && p.position() > 0;
    };
    ASSERT_TRUE(waitFor([&] { return std::all_of(rigs.begin(), rigs.end(), [&](auto& v) { return ended(*v); }); }));
    for (int i = 0; i < rigs.size(); ++i) {
        const QString& address = (whole + cut).at(i);
        SCOPED_TRACE(address.toStdString());
        IPlayer& p = rigs[i]->window->RealAudio1();
        if (i < whole.size()) {
            EXPECT_NEAR(p.position(), kLateSoundEndMs, 300);
            // Played again until under way: any error of the end has come by then.
            p.play();
            ASSERT_TRUE(waitFor([&] { return p.playState() == kPlayPlaying && p.position() >= 300; }));
            EXPECT_TRUE(rigs[i]->fakes.dialogs.messages().isEmpty()) << rigs[i]->fakes.dialogs.messages().join(u'|').toStdString();
        } else {
            ASSERT_TRUE(waitFor([&] { return !rigs[i]->fakes.dialogs.messages().isEmpty(); }));
            EXPECT_EQ(rigs[i]->fakes.dialogs.messages(),
                      QStringList{QStringLiteral("无法播放：") + address + QStringLiteral("\r\n网络连接中断，文件没有全部收到")});
        }
    }
}

TEST_F(PlayersOnMpv, ASmilChannelEndsInThePlayersError)
{
    QFile smil(served.filePath(QStringLiteral("cn8.smil")));
    ASSERT_TRUE(smil.open(QIODevice::WriteOnly));
    smil.write("<smil><body><video src=\"rtsp://h/cn8.rm\"/></body></smil>\n");
    smil.close();
    const QString address = server.url(QStringLiteral("cn8.smil"));
    PlayerRig<frm_shaper> t([&](ToolFakes& f) {
        f.makePlayer = nullAudioMpv();
        f.settings.set(Setting::StreamTvCn8, address);
    });
    t.window->Cmd_playtv->click();
    doubleClick(*t.window, QStringLiteral("CN8"));
    ASSERT_TRUE(waitFor([&] { return !t.fakes.dialogs.messages().isEmpty(); }));
    EXPECT_TRUE(t.fakes.dialogs.messages()[0].startsWith(QStringLiteral("无法播放：") + address));
    EXPECT_EQ(t.window->RealAudio1().playState(), kPlayStopped);
}

// A play list on a server that sends it and then holds the connection, saying nothing
// more: the read's own time limit says so and closes the connection, and the end of the
// window (the program's end) ends a read under way at once.
TEST_F(PlayersOnMpv, AStalledPlayListReadEndsAtItsTimeLimitAndWithTheWindow)
{
    QFile list(served.filePath(QStringLiteral("news.ram")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(server.url(QStringLiteral("news.wav")).toUtf8() + "\r\n");
    list.close();
    const QString stalled = server.url(QStringLiteral("_stall/news.ram"));
    CurlHttp http{ProgramFolder(served.path())};

    PlayerRig<frm_shaper> t([&](ToolFakes& f) {
        f.makePlayer = mpvOverCurl(http, PlayListLimits{4, std::chrono::milliseconds(300)});
        f.settings.set(Setting::StreamTvAbcNews, stalled);
    });
    t.window->Cmd_playtv->click();
    doubleClick(*t.window, QStringLiteral("ABC NEWS"));
    ASSERT_TRUE(waitFor([&] { return !t.fakes.dialogs.messages().isEmpty(); }));
    EXPECT_EQ(t.fakes.dialogs.messages()[0], QStringLiteral("无法播放：") + stalled + QStringLiteral("\r\n读取播放列表超时"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 1000));

    PlayerRig<Frm_vedio> v([&](ToolFakes& f) { f.makePlayer = mpvOverCurl(http, PlayListLimits{}); });
    v.fakes.dialogs.answerInput(stalled);
    v.window->open->trigger();
    ASSERT_TRUE(waitFor([&] { return server.openConnections() == 1; }));
    QElapsedTimer ending;
    ending.start();
    v.window.reset();
    EXPECT_LT(ending.elapsed(), 1000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 1000));
}

// A play list that cannot be fetched says why, in the fetcher's words under "无法下载播放列表":
// the server's answer, a refused connection, a name that does not resolve.
TEST_F(PlayersOnMpv, APlayListThatCannotBeFetchedSaysWhy)
{
    quint16 closedPort = 0;  // listened on and closed again: connections are refused
    {
        LoopbackServer gone{served.path()};
        ASSERT_TRUE(gone.listen(0));
        closedPort = gone.port();
    }
    const struct {
        const char* what;
        QString address;
        QString reason;
    } cases[] = {
        {"not found", server.url(QStringLiteral("news.ram")), statusErrorText(404)},
        {"server error", server.url(QStringLiteral("_status/500/news.ram")), statusErrorText(500)},
        {"refused", QStringLiteral("http://127.0.0.1:%1/news.ram").arg(closedPort),
         transferErrorText(CURLE_COULDNT_CONNECT, {}, false)},
        {"unknown host", QStringLiteral("http://no-such-host.invalid/news.ram"),
         transferErrorText(CURLE_COULDNT_RESOLVE_HOST, {}, false)},
    };
    CurlHttp http{ProgramFolder(served.path())};
    QSet<QString> reasons;
    for (const auto& c : cases) {
        const QString message =
            QStringLiteral("无法播放：") + c.address + QStringLiteral("\r\n无法下载播放列表\r\n") + c.reason;
        reasons << c.reason;

        PlayerRig<frm_shaper> t([&](ToolFakes& f) {
            f.makePlayer = mpvOverCurl(http, PlayListLimits{});
            f.settings.set(Setting::StreamTvAbcNews, c.address);
        });
        t.window->Cmd_playtv->click();
        doubleClick(*t.window, QStringLiteral("ABC NEWS"));
        ASSERT_TRUE(waitFor([&] { return !t.fakes.dialogs.messages().isEmpty(); })) << c.what;
        EXPECT_EQ(t.fakes.dialogs.messages().join(u'|').toStdString(), message.toStdString()) << c.what;

        PlayerRig<Frm_vedio> v([&](ToolFakes& f) { f.makePlayer = mpvOverCurl(http, PlayListLimits{}); });
        v.fakes.dialogs.answerInput(c.address);
        v.window->open->trigger();
        ASSERT_TRUE(waitFor([&] { return !v.fakes.dialogs.messages().isEmpty(); })) << c.what;
        EXPECT_EQ(v.fakes.dialogs.messages().join(u'|').toStdString(), message.toStdString()) << c.what;
    }
    EXPECT_EQ(reasons.size(), 4);
}

}  // namespace
