/*
 * Starts Telvora as a player tool whose window is frm_shaper.
 */
#include "players/frm_shaper.h"
#include "players/player_tool_main.h"

int main(int argc, char** argv) { return runPlayerTool<frm_shaper>(argc, argv); }
