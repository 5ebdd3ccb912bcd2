/*
 * Checks net_stop_play kind by kind on a fresh Globals and a playing fake player: kinds 4 and 5
 * stop the player and set wave_PAUSE, kind 5 leaves tts_PAUSE set, and kinds 3 and 0 touch neither
 * the player nor wave_PAUSE.
 */
#include "main/follow/player_stop.h"
#include "main/program/globals.h"
#include "platform/fake/fake_player.h"

#include <gtest/gtest.h>

namespace {

TEST(NetStopPlay, KindsSetThePauseFlagsAndStopThePlayer)
{
    struct Case {
        int kind;
        bool ttsPause;
        bool wavePause;
        bool stopped;
    } cases[] = {{4, false, true, true}, {5, true, true, true}, {3, true, false, false}, {0, true, false, false}};
    for (const Case& c : cases) {
        Globals g;
        g.tts_PAUSE = true;  // kind 4 must clear it so reading can start after a stop
        g.wave_PAUSE = false;
        FakePlayer player;
        player.state = kPlayPlaying;
        net_stop_play(g, player, c.kind);
        EXPECT_EQ(g.tts_PAUSE, c.ttsPause) << c.kind;
        EXPECT_EQ(g.wave_PAUSE, c.wavePause) << c.kind;
        EXPECT_EQ(player.calls, c.stopped ? QStringList{"stop"} : QStringList{}) << c.kind;
    }
}

}  // namespace
