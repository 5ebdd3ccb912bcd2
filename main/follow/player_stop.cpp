#include "main/follow/player_stop.h"

#include "main/program/globals.h"
#include "platform/player.h"

// Sets the pause flags and stops the player, only for kinds 4 and 5.
void net_stop_play(Globals& g, IPlayer& player, int kind)
{
    if (kind != 4 && kind != 5)
        return;
    g.tts_PAUSE = kind == 5;
    g.wave_PAUSE = true;
    player.stop();
}
