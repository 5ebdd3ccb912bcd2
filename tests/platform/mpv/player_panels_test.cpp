// The control panel and status bar shown under the picture of the audio-visual player, and
// the panels of the mpv player where the window system draws no OpenGL.
#include "platform/fake/fake_player.h"
#include "platform/mpv/mpv_player.h"
#include "platform/mpv/mpv_video_widget.h"
#include "platform/mpv/player_control_panel.h"
#include "platform/mpv/player_status_bar.h"

#include "tests/support/tone_wav.h"

#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each button press reaches the player as one entry in the fake's call list, in the order pressed.
TEST(PlayerControlPanel, ButtonsDriveThePlayer)
{
    FakePlayer player;
    PlayerControlPanel panel(player);
    panel.playButton()->click();
    panel.pauseButton()->click();
    panel.stopButton()->click();
    EXPECT_EQ(player.calls, (QStringList{"play", "pause", "stop"}));
}

TEST(PlayerControlPanel, SliderFollowsTheClipAndSeeks)
{
    FakePlayer player;
    PlayerControlPanel panel(player);
    // The slider stays disabled while the player reports no length.
    EXPECT_FALSE(panel.positionSlider()->isEnabled());  // length unknown (or a live stream)

    player.setSource(QStringLiteral("/a.wav"));
    player.play();
    // The fake is scripted to a 12000 ms clip played up to 3000 ms, and refresh copies that into
    // the slider's range and value.
    player.finishLoading(12000);
    player.advance(3000);
    panel.refresh();
    EXPECT_TRUE(panel.positionSlider()->isEnabled());
    EXPECT_EQ(panel.positionSlider()->maximum(), 12000);
    EXPECT_EQ(panel.positionSlider()->value(), 3000);
    EXPECT_EQ(player.calls.size(), 2);  // following the player seeks nothing

    panel.positionSlider()->setPageStep(1000);
    // One page step from 3000 by 1000 lands on 4000, which the panel passes on as a seek; the
    // fake's position then reads 4000 too.
    panel.positionSlider()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(player.calls.last(), QStringLiteral("seek 4000"));
    EXPECT_EQ(player.position(), 4000);
}

TEST(PlayerStatusBar, ShowsStatePositionAndLength)
{
    // Times show as two-digit minutes and seconds: 65000 ms gives 01:05 and 200000 ms gives 03:20.
    EXPECT_EQ(playerStatusText(kPlayPlaying, 65000, 200000), QString::fromUtf8("正在播放  01:05 / 03:20"));
    // With a length of 0 the part after the slash is left out.
    EXPECT_EQ(playerStatusText(kPlayContacting, 0, 0), QString::fromUtf8("正在连接  00:00"));
    EXPECT_EQ(playerStatusText(kPlayBuffering, 61000, 0), QString::fromUtf8("正在缓冲  01:01"));
    // 999 ms shows as 00:00, so seconds are cut down rather than rounded.
    EXPECT_EQ(playerStatusText(kPlayPaused, 999, 5000), QString::fromUtf8("暂停  00:00 / 00:05"));
    EXPECT_EQ(playerStatusText(kPlaySeeking, 5000, 5000), QString::fromUtf8("正在定位  00:05 / 00:05"));
    EXPECT_EQ(playerStatusText(kPlayStopped, 0, 5000), QString::fromUtf8("停止  00:00 / 00:05"));

    FakePlayer player;
    PlayerStatusBar bar(player);
    // The fake's state, position and length are set directly, and the bar reads them only when
    // refresh is called.
    player.state = kPlayPaused;
    player.pos = 7000;
    player.len = 60000;
    bar.refresh();
    EXPECT_EQ(bar.text(), QString::fromUtf8("暂停  00:07 / 01:00"));
}

TEST(MpvPlayerPanels, WithoutOpenGLTheWindowShowsABlackPictureAndTheClipPlays)
{
    // The offscreen platform draws no OpenGL: a window holding a GL widget crashed when shown.
    ASSERT_FALSE(MpvVideoWidget::isSupported());
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.wav"));
    ASSERT_TRUE(writeFile(clip, toneWav(3)));
    // Both layouts that hold an image window are checked, one with the control panel and status
    // bar and one without.
    for (PlayerPanels panels : {PlayerPanels::ImageWindow, PlayerPanels::ImageWindowControlPanelStatusBar}) {
        MpvPlayerOptions options;
        options.panels = panels;
        // The null audio output lets the clip play on a machine without a sound device.
        options.audioOutput = QStringLiteral("null");
        const std::unique_ptr<MpvPlayer> player = MpvPlayer::create(options);
        ASSERT_NE(player, nullptr);
        QWidget window;
        QWidget* display = player->createDisplay(&window);
        // The display must neither be a GL video widget nor hold one.
        EXPECT_TRUE(display->findChildren<MpvVideoWidget*>().isEmpty());
        EXPECT_EQ(qobject_cast<MpvVideoWidget*>(display), nullptr);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        player->setSource(clip);
        player->play();
        // Position passing 300 ms shows the clip plays even though nothing draws the picture.
        EXPECT_TRUE(QTest::qWaitFor([&] { return player->position() >= 300; }, 10000));
        // Painting the shown window at once makes sure a display without GL draws without failing.
        window.repaint();
    }
}

}  // namespace
