// The control panel and status bar shown under the picture of the audio-visual player.
#include "platform/fake/fake_player.h"
#include "platform/mpv/player_control_panel.h"
#include "platform/mpv/player_status_bar.h"

#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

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
    EXPECT_FALSE(panel.positionSlider()->isEnabled());  // length unknown (or a live stream)

    player.setSource(QStringLiteral("/a.wav"));
    player.play();
    player.finishLoading(12000);
    player.advance(3000);
    panel.refresh();
    EXPECT_TRUE(panel.positionSlider()->isEnabled());
    EXPECT_EQ(panel.positionSlider()->maximum(), 12000);
    EXPECT_EQ(panel.positionSlider()->value(), 3000);
    EXPECT_EQ(player.calls.size(), 2);  // following the player seeks nothing

    panel.positionSlider()->setPageStep(1000);
    panel.positionSlider()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(player.calls.last(), QStringLiteral("seek 4000"));
    EXPECT_EQ(player.position(), 4000);
}

TEST(PlayerStatusBar, ShowsStatePositionAndLength)
{
    EXPECT_EQ(playerStatusText(kPlayPlaying, 65000, 200000), QString::fromUtf8("正在播放  01:05 / 03:20"));
    EXPECT_EQ(playerStatusText(kPlayContacting, 0, 0), QString::fromUtf8("正在连接  00:00"));
    EXPECT_EQ(playerStatusText(kPlayBuffering, 61000, 0), QString::fromUtf8("正在缓冲  01:01"));
    EXPECT_EQ(playerStatusText(kPlayPaused, 999, 5000), QString::fromUtf8("暂停  00:00 / 00:05"));
    EXPECT_EQ(playerStatusText(kPlaySeeking, 5000, 5000), QString::fromUtf8("正在定位  00:05 / 00:05"));
    EXPECT_EQ(playerStatusText(kPlayStopped, 0, 5000), QString::fromUtf8("停止  00:00 / 00:05"));

    FakePlayer player;
    PlayerStatusBar bar(player);
    player.state = kPlayPaused;
    player.pos = 7000;
    player.len = 60000;
    bar.refresh();
    EXPECT_EQ(bar.text(), QString::fromUtf8("暂停  00:07 / 01:00"));
}

}  // namespace
