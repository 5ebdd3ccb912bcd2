/*
 * Kinds 4 and 5 stop the player; only 5 also pauses speech.
 */
#include "mod_net.h"

#include "globals.h"
#include "player.h"

void net_stop_play(Globals& g, IPlayer& player, int kind)
{
    if (kind != 4 && kind != 5)
        return;
    g.tts_PAUSE = kind == 5;
    g.wave_PAUSE = true;
    player.stop();
}
