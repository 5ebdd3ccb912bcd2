// The mpv player on real clips, with null audio and no video output.
#include "platform/curl/curl_http.h"
#include "platform/mpv/mpv_player.h"
#include "platform/mpv/play_list_fetch.h"
#include "tests/platform/mpv/player_contract.h"
#include "tests/platform/mpv/real_player_harness.h"
#include "tests/support/late_sound_clips.h"
#include "tests/support/loopback/loopback_server.h"
#include "tests/support/private_runtime.h"
#include "tests/support/tone_wav.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <clocale>

namespace {

std::unique_ptr<MpvPlayer> makePlayer(PlayListFetch fetch = {}, PlayListLimits limits = {})
{
    MpvPlayerOptions options;
    options.audioOutput = QStringLiteral("null");
    options.fetchPlayList = std::move(fetch);
    options.playListLimits = limits;
    QString why;
    std::unique_ptr<MpvPlayer> player = MpvPlayer::create(options, &why);
    EXPECT_NE(player, nullptr) << why.toStdString();
    return player;
}

// The clip cannot be had: the error event comes with the load failure and its reason.
void expectLoadFailure(IPlayer& player, const QString& source, const QString& description)
{
    QSignalSpy errors(&player, &IPlayer::errorOccurred);
    player.setSource(source);
    player.play();
    ASSERT_TRUE(errors.wait(10000));
    EXPECT_EQ(errors.first().at(1).toInt(), kPlayerErrorLoadFailed);
    EXPECT_EQ(errors.first().at(5).toString(), description);
}

class MpvHarness : public RealPlayerHarness {
public:
    MpvHarness() { played = mpv.get(); }

    std::unique_ptr<MpvPlayer> mpv = makePlayer();
};

INSTANTIATE_TYPED_TEST_SUITE_P(Mpv, PlayerContract, MpvHarness);

class MpvPlayerTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }
    // Plays the source and waits until its length is known.
    bool playUntilLoaded(const QString& source)
    {
        player->setSource(source);
        player->play();
        return QTest::qWaitFor([this] { return player->length() > 0; }, 5000);
    }
    // Plays an ended clip again until it is under way. By then every event of its end,
    // and every log line of its transfer before them, has been handled, and any error
    // they raised has come.
    static bool playsAgain(IPlayer& p)
    {
        p.play();
        return QTest::qWaitFor([&p] { return p.playState() == kPlayPlaying && p.position() >= 300; }, 10000);
    }

    QTemporaryDir dir;
    std::unique_ptr<MpvPlayer> player = makePlayer();
};

TEST_F(MpvPlayerTest, Mp3AndOggPlayWithTheirLengths)
{
    for (const char* name : {"tone.mp3", "tone.ogg"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        const PrivateRuntime runtime;
        QProcess ffmpeg;
        runtime.applyTo(ffmpeg);
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=3",
                                                "-ar", "22050", "-ac", "1", path});
        ASSERT_TRUE(ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0) << name;

        ASSERT_TRUE(playUntilLoaded(path)) << name;
        EXPECT_NEAR(player->length(), 3000, 80) << name;
        EXPECT_TRUE(QTest::qWaitFor([this] { return player->position() >= 300; }, 5000)) << name;
        EXPECT_EQ(player->playState(), kPlayPlaying) << name;
    }
}

TEST_F(MpvPlayerTest, RefusedAddressesRaiseTheErrorEventAndNeverReachMpv)
{
    // mpv itself would play every one of these (the clip through its edit-list and
    // filter protocols), so a length or a running state would show that it got them.
    const QString clip = write(QStringLiteral("clip.wav"), toneWav(2));
    const QStringList refused = {
        QStringLiteral("edl://") + clip + QStringLiteral(",0,2"),
        QStringLiteral("av://lavfi:sine=frequency=440:duration=2"),
        QStringLiteral("lavfi://sine"),
    };
    for (const QString& address : refused) {
        QSignalSpy errors(player.get(), &IPlayer::errorOccurred);
        player->setSource(address);
        player->play();
        ASSERT_TRUE(errors.wait(2000)) << address.toStdString();
        EXPECT_EQ(errors.first().at(1).toInt(), kPlayerErrorRefusedAddress);
        QTest::qWait(400);
        EXPECT_EQ(player->playState(), kPlayStopped) << address.toStdString();
        EXPECT_EQ(player->length(), 0) << address.toStdString();
        EXPECT_EQ(player->position(), 0) << address.toStdString();
    }
}

TEST_F(MpvPlayerTest, LocalPlayListPlaysItsFirstPlayableEntry)
{
    write(QStringLiteral("clip.wav"), toneWav(12));
    const QString list = write(QStringLiteral("lesson.ram"), "# lesson one\r\n\r\nedl://nothing.wav,0,1\r\nclip.wav\r\n");
    ASSERT_TRUE(playUntilLoaded(list));
    EXPECT_NEAR(player->length(), 12000, 50);
    EXPECT_EQ(player->source(), QStringLiteral("file://") + list);
}

TEST_F(MpvPlayerTest, ListsMpvReadsItselfPlayTheirEntries)
{
    const QString clip = write(QStringLiteral("clip.wav"), toneWav(12));
    const QString list = write(QStringLiteral("radio.m3u"), "#EXTM3U\n" + clip.toUtf8() + "\n");
    ASSERT_TRUE(playUntilLoaded(list));
    EXPECT_NEAR(player->length(), 12000, 50);
    EXPECT_TRUE(QTest::qWaitFor([this] { return player->playState() == kPlayPlaying && player->position() > 200; }, 5000));
}

TEST_F(MpvPlayerTest, PlayListWithoutPlayableEntryRaisesTheErrorEvent)
{
    const QString list = write(QStringLiteral("empty.asx"), "<asx><entry><ref href=\"edl://x\"/></entry></asx>");
    QSignalSpy errors(player.get(), &IPlayer::errorOccurred);
    player->setSource(list);
    player->play();
    ASSERT_TRUE(errors.wait(2000));
    EXPECT_EQ(errors.first().at(1).toInt(), kPlayerErrorPlayList);
    EXPECT_EQ(player->playState(), kPlayStopped);
}

// What the error event says of clips that cannot be played, in the learner's words.
TEST_F(MpvPlayerTest, LoadFailuresAreDescribedInChinese)
{
    const struct {
        const char* name;
        QString source;
        QString description;
    } cases[] = {
        {"not a media file", write(QStringLiteral("notes.mp3"), QByteArray("these are notes, not sound\n").repeated(40)),
         QStringLiteral("无法识别的文件格式")},
        {"missing file", dir.filePath(QStringLiteral("gone.mp3")), QStringLiteral("找不到文件")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectLoadFailure(*player, c.source, c.description);
    }
}

TEST_F(MpvPlayerTest, NewSourceForgetsTheOldClip)
{
    const QString longClip = write(QStringLiteral("long.wav"), toneWav(12));
    const QString shortClip = write(QStringLiteral("short.wav"), toneWav(2));
    ASSERT_TRUE(playUntilLoaded(longClip));
    player->setPosition(5000);
    player->setSource(shortClip);
    EXPECT_EQ(player->length(), 0);
    EXPECT_EQ(player->position(), 0);
    EXPECT_EQ(player->playState(), kPlayStopped);
    player->play();
    ASSERT_TRUE(QTest::qWaitFor([this] { return player->length() > 0; }, 5000));
    EXPECT_NEAR(player->length(), 2000, 50);
    EXPECT_LT(player->position(), 1500);
}

// Clips and lists served over http by the loopback server, fetched as the program fetches.
class MpvWebPlayerTest : public MpvPlayerTest {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(server.listen(0, &error)) << error.toStdString();
    }
    // The player waits for a fetch still running, which uses the members below.
    void TearDown() override { player.reset(); }
    // The program's fetch; the first call waits until `release` (at most 3 s).
    PlayListFetch fetch()
    {
        return [this](const QString& url, const std::function<bool()>&) {
            if (!firstFetchDone.exchange(true))
                release.tryAcquire(1, 3000);
            return http.get(url, FetchKind::Text);
        };
    }

    LoopbackServer server{dir.path()};
    CurlHttp http{ProgramFolder(dir.path())};
    QSemaphore release;
    std::atomic<bool> firstFetchDone{false};
};

TEST_F(MpvWebPlayerTest, LiveStreamsHaveNoLengthAndServedFilesTheirOwn)
{
    // An endless stream without a Content-Length: mpv's duration of it grows with its
    // cache, ahead of the position.
    player->setSource(server.url(QStringLiteral("_live.wav")));
    player->play();
    bool hadLength = false;
    const bool played = QTest::qWaitFor(
        [&] {
            hadLength = hadLength || player->length() != 0;
            return player->position() >= 10000;
        },
        30000);
    EXPECT_TRUE(played) << player->position();
    EXPECT_FALSE(hadLength);
    EXPECT_EQ(player->length(), 0);
    EXPECT_EQ(player->playState(), kPlayPlaying);

    // A file served with its Content-Length.
    write(QStringLiteral("clip.wav"), toneWav(12));
    ASSERT_TRUE(playUntilLoaded(server.url(QStringLiteral("clip.wav"))));
    EXPECT_NEAR(player->length(), 12000, 50);
    EXPECT_TRUE(QTest::qWaitFor([this] { return player->position() > 200; }, 5000));
    EXPECT_NEAR(player->length(), 12000, 50);
}

TEST_F(MpvWebPlayerTest, AClipWhoseConnectionIsCutRaisesTheErrorEventWhereItStops)
{
    write(QStringLiteral("clip.wav"), toneWav(4));
    QSignalSpy errors(player.get(), &IPlayer::errorOccurred);

    // Played whole, a served clip ends without an error, at its length.
    ASSERT_TRUE(playUntilLoaded(server.url(QStringLiteral("clip.wav"))));
    ASSERT_TRUE(QTest::qWaitFor([this] { return player->playState() == kPlayStopped; }, 10000));
    EXPECT_EQ(player->position(), player->length());
    EXPECT_NEAR(player->length(), 4000, 50);
    ASSERT_TRUE(playsAgain(*player));
    EXPECT_TRUE(errors.isEmpty());

    // The server goes after half of it: mpv plays what came and stops there.
    const QString cut = server.url(QStringLiteral("_cut/clip.wav"));
    ASSERT_TRUE(playUntilLoaded(cut));
    EXPECT_NEAR(player->length(), 4000, 50);
    ASSERT_TRUE(errors.wait(10000));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].at(1).toInt(), kPlayerErrorLoadFailed);
    EXPECT_EQ(errors[0].at(3).toString(), cut);
    EXPECT_EQ(errors[0].at(5).toString(), QStringLiteral("网络连接中断，文件没有全部收到"));
    EXPECT_EQ(player->playState(), kPlayStopped);
    EXPECT_NEAR(player->position(), 2000, 300);
}

// Clips whose length mpv only estimates, all of whose bytes come: from a local path, served
// with a Content-Length, and served without one (the length unknown until the end). Each
// plays to where its sound ends, with no error, and its end tells its length.
TEST_F(MpvWebPlayerTest, ClipsWhoseLengthIsAnEstimateOrUnknownEndWhereTheirSoundDoes)
{
    struct Playing {
        QString source;
        std::unique_ptr<MpvPlayer> player;
        std::unique_ptr<QSignalSpy> errors;
        bool unannounced = false;
        bool hadLength = false;
    };
    std::vector<Playing> clips;
    for (const QString& name : lateSoundClipNames()) {
        ASSERT_TRUE(writeLateSoundClip(dir.filePath(name))) << name.toStdString();
        for (const QString& source : {dir.filePath(name), server.url(name), server.url(QStringLiteral("_whole/") + name)})
            clips.push_back(Playing{source, makePlayer(), nullptr, source.contains(QStringLiteral("_whole/"))});
    }
    // All at once, so that the clips' seconds pass only once.
    for (Playing& c : clips) {
        c.errors = std::make_unique<QSignalSpy>(c.player.get(), &IPlayer::errorOccurred);
        c.player->setSource(c.source);
        c.player->play();
    }
    const bool ended = QTest::qWaitFor(
        [&] {
            bool all = true;
            for (Playing& c : clips) {
                const bool over = c.player->playState() == kPlayStopped && c.player->position() > 0;
                if (!over && c.player->position() > 0)
                    c.hadLength = c.hadLength || c.player->length() != 0;
                all = all && over;
            }
            return all;
        },
        30000);
    ASSERT_TRUE(ended);
    for (Playing& c : clips) {
        SCOPED_TRACE(c.source.toStdString());
        EXPECT_NEAR(c.player->length(), kLateSoundEndMs, 300);
        EXPECT_EQ(c.player->position(), c.player->length());
        EXPECT_EQ(c.hadLength, !c.unannounced);
        ASSERT_TRUE(playsAgain(*c.player));
        EXPECT_TRUE(c.errors->isEmpty()) << c.errors->value(0).value(5).toString().toStdString();
        EXPECT_NEAR(c.player->length(), kLateSoundEndMs, 300);
    }
}

TEST_F(MpvWebPlayerTest, AClipWhoseLengthIsAnEstimateAndWhoseConnectionIsCutSaysSo)
{
    // A player made while another lived, which has gone since: the process's first mpv
    // is no longer there to be told of transfers.
    player = makePlayer();
    for (const QString& name : lateSoundClipNames()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(writeLateSoundClip(dir.filePath(name)));
        const QString cut = server.url(QStringLiteral("_cut/") + name);
        QSignalSpy errors(player.get(), &IPlayer::errorOccurred);
        player->setSource(cut);
        player->play();
        ASSERT_TRUE(errors.wait(15000));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_EQ(errors[0].at(3).toString(), cut);
        EXPECT_EQ(errors[0].at(5).toString(), QStringLiteral("网络连接中断，文件没有全部收到"));
        EXPECT_EQ(player->playState(), kPlayStopped);
        EXPECT_LT(player->position(), kLateSoundEndMs - 500);
    }
}

// What the server answered is what the error event says.
TEST_F(MpvWebPlayerTest, AServedClipThatCannotBeHadSaysTheServersAnswer)
{
    const struct {
        QString address;
        QString description;
    } cases[] = {
        {server.url(QStringLiteral("gone.mp3")), QStringLiteral("服务器上没有这个地址（404）")},
        {server.url(QStringLiteral("_status/500/x.mp3")), QStringLiteral("服务器出错（500）")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        expectLoadFailure(*player, c.address, c.description);
    }
}

TEST_F(MpvWebPlayerTest, WebListsAreReadOnceAndOffTheWindowThread)
{
    // A list that names itself 160 times: read again for every copy at every depth, it
    // made 25,761 fetches on the window's thread.
    QByteArray list;
    for (int k = 0; k < 160; ++k)
        list += server.url(QStringLiteral("loop.ram")).toUtf8() + "\r\n";
    write(QStringLiteral("loop.ram"), list);
    player = makePlayer(fetch());
    QSignalSpy errors(player.get(), &IPlayer::errorOccurred);

    player->setSource(server.url(QStringLiteral("loop.ram")));
    player->play();
    bool ranWhileReading = false;
    QTimer::singleShot(0, player.get(), [&] {
        ranWhileReading = errors.isEmpty() && player->playState() == kPlayContacting;
        release.release();
    });
    ASSERT_TRUE(errors.wait(20000));
    EXPECT_TRUE(ranWhileReading);
    EXPECT_EQ(errors.first().at(1).toInt(), kPlayerErrorPlayList);
    EXPECT_EQ(server.requests(), QStringList{QStringLiteral("/loop.ram")});
    EXPECT_EQ(player->playState(), kPlayStopped);
}

TEST_F(MpvWebPlayerTest, WebListPlaysItsFirstPlayableEntry)
{
    write(QStringLiteral("clip.wav"), toneWav(12));
    write(QStringLiteral("lesson.ram"), "lesson.ram\r\nmissing.ram\r\nclip.wav\r\n");
    player = makePlayer(fetch());
    release.release();
    ASSERT_TRUE(playUntilLoaded(server.url(QStringLiteral("lesson.ram"))));
    EXPECT_NEAR(player->length(), 12000, 50);
    EXPECT_EQ(server.requests().mid(0, 3), (QStringList{"/lesson.ram", "/missing.ram", "/clip.wav"}));
}

TEST_F(MpvWebPlayerTest, ListsThatTakeTooLongAreGivenUp)
{
    // The fetch of the list is held past the time limit.
    write(QStringLiteral("slow.ram"), server.url(QStringLiteral("clip.wav")).toUtf8());
    write(QStringLiteral("clip.wav"), toneWav(12));
    player = makePlayer(fetch(), PlayListLimits{4, std::chrono::milliseconds(300)});
    QSignalSpy errors(player.get(), &IPlayer::errorOccurred);
    player->setSource(server.url(QStringLiteral("slow.ram")));
    player->play();
    ASSERT_TRUE(errors.wait(5000));
    EXPECT_EQ(errors.first().at(1).toInt(), kPlayerErrorPlayList);
    EXPECT_EQ(player->playState(), kPlayStopped);

    release.release();  // the list arrives late and is not played
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.requests().contains(QStringLiteral("/slow.ram")); }, 5000));
    QTest::qWait(500);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(player->playState(), kPlayStopped);
    EXPECT_EQ(player->length(), 0);
    EXPECT_FALSE(server.requests().contains(QStringLiteral("/clip.wav")));
}

TEST_F(MpvWebPlayerTest, AStalledListReadIsEndedAtTheTimeLimitAndWhenThePlayerGoes)
{
    // The server sends the list and then holds the connection open, saying nothing more.
    write(QStringLiteral("news.ram"), server.url(QStringLiteral("clip.wav")).toUtf8() + "\r\n");
    const QString stalled = server.url(QStringLiteral("_stall/news.ram"));
    player = makePlayer(playListFetchOver(http), PlayListLimits{4, std::chrono::milliseconds(300)});
    QSignalSpy errors(player.get(), &IPlayer::errorOccurred);
    player->setSource(stalled);
    player->play();
    ASSERT_TRUE(errors.wait(5000));
    EXPECT_EQ(errors.first().at(5).toString(), QStringLiteral("读取播放列表超时"));
    // The read's own time limit closes its connection.
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.openConnections() == 0; }, 1000));

    // A read under way when the player goes (the program ends) ends with it.
    player = makePlayer(playListFetchOver(http));
    player->setSource(stalled);
    player->play();
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.openConnections() == 1; }, 5000));
    QElapsedTimer ending;
    ending.start();
    player.reset();
    EXPECT_LT(ending.elapsed(), 1000);
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.openConnections() == 0; }, 1000));
}

TEST_F(MpvWebPlayerTest, MmsIsAskedOverHttpThenOnceOverTcp)
{
    // mpv asks an mms:// server over HTTP; this one has nothing there (404), and answers no
    // MMS over TCP either.
    const QString address = QStringLiteral("mms://127.0.0.1:%1/x").arg(server.port());
    QSignalSpy errors(player.get(), &IPlayer::errorOccurred);
    player->setSource(address);
    player->play();
    ASSERT_TRUE(errors.wait(20000));
    const QStringList heads = server.requestHeads();
    ASSERT_EQ(heads.size(), 2) << heads.join(u'|').toStdString();
    EXPECT_TRUE(heads[0].startsWith(QStringLiteral("GET /x HTTP/1."))) << heads[0].toStdString();
    EXPECT_TRUE(heads[0].contains(QStringLiteral("User-Agent: NSPlayer/"))) << heads[0].toStdString();
    EXPECT_EQ(heads[1], QStringLiteral("MMS/TCP 0x01"));
    EXPECT_EQ(errors.first().at(1).toInt(), kPlayerErrorLoadFailed);
    EXPECT_EQ(player->source(), address);
    EXPECT_EQ(player->playState(), kPlayStopped);
    QTest::qWait(500);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(server.requestHeads().size(), 2);
}

TEST_F(MpvWebPlayerTest, PnmIsAskedAsRtspOnTheSameHostPortAndPath)
{
    QSignalSpy errors(player.get(), &IPlayer::errorOccurred);
    player->setSource(QStringLiteral("pnm://127.0.0.1:%1/a.ra").arg(server.port()));
    player->play();
    ASSERT_TRUE(errors.wait(20000));
    const QStringList heads = server.requestHeads();
    ASSERT_FALSE(heads.isEmpty());
    EXPECT_EQ(heads[0].section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("OPTIONS rtsp://127.0.0.1:%1/a.ra RTSP/1.0").arg(server.port()));
    EXPECT_EQ(errors.first().at(1).toInt(), kPlayerErrorLoadFailed);
}

TEST(MpvPlayerCreate, ResetsTheNumericLocaleThatLibmpvRefuses)
{
    // Qt's application object takes the user's locale; libmpv will not start under it.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C.UTF-8"), nullptr);
    std::unique_ptr<MpvPlayer> player = makePlayer();
    EXPECT_NE(player, nullptr);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(MpvPlayerCreate, FailureIsReportedToTheCaller)
{
    MpvPlayerOptions options;
    options.audioOutput = QStringLiteral("pulse,,alsa");  // mpv rejects the option
    QString why;
    EXPECT_EQ(MpvPlayer::create(options, &why), nullptr);
    EXPECT_FALSE(why.isEmpty());

    QString factoryWhy;
    EXPECT_NE(mpvPlayerFactory({})(PlayerPanels::None, &factoryWhy), nullptr) << factoryWhy.toStdString();
}

}  // namespace
