// The mpv player on real clips, with null audio and no video output.
#include "platform/mpv/mpv_player.h"
#include "tests/platform/mpv/player_contract.h"
#include "tests/support/tone_wav.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>

namespace {

std::unique_ptr<MpvPlayer> makePlayer(PlayListFetch fetch = {})
{
    MpvPlayerOptions options;
    options.audioOutput = QStringLiteral("null");
    options.fetchPlayList = std::move(fetch);
    QString why;
    std::unique_ptr<MpvPlayer> player = MpvPlayer::create(options, &why);
    EXPECT_NE(player, nullptr) << why.toStdString();
    return player;
}

class MpvHarness {
public:
    MpvHarness() { EXPECT_TRUE(writeFile(clip(), toneWav(12))); }

    IPlayer& player() { return *mpv; }
    QString clip() const { return dir.filePath(QStringLiteral("clip.wav")); }
    QString missingFile() const { return dir.filePath(QStringLiteral("missing.wav")); }
    bool waitLoaded() { return QTest::qWaitFor([this] { return mpv->length() > 0; }, 5000); }
    bool waitPosition(qint64 ms) { return QTest::qWaitFor([&] { return mpv->position() >= ms; }, 5000); }
    bool waitEnded() { return QTest::qWaitFor([this] { return mpv->playState() == kPlayStopped; }, 5000); }
    bool waitSettled(qint64 ms)
    {
        return QTest::qWaitFor([&] { return qAbs(mpv->position() - ms) < 100 && mpv->playState() != kPlaySeeking; }, 5000);
    }
    void failLoading() {}
    void idle() { QTest::qWait(400); }

    QTemporaryDir dir;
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

    QTemporaryDir dir;
    std::unique_ptr<MpvPlayer> player = makePlayer();
};

TEST_F(MpvPlayerTest, Mp3AndOggPlayWithTheirLengths)
{
    for (const char* name : {"tone.mp3", "tone.ogg"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QProcess ffmpeg;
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
