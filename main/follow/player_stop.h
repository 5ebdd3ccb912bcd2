#pragma once
// Procedures of the main program that need its program-wide values.

struct Globals;
class IPlayer;

// Stops the main window's player with the pause flags of the kind: 4 sets wave_PAUSE
// and clears tts_PAUSE (reading may start after a stop), 5 sets both; any other kind
// does nothing.
void net_stop_play(Globals& g, IPlayer& player, int kind);
