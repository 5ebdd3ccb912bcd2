/*
 * Starts Vistora as a player tool whose window is Frm_vedio.
 */
#include "players/frm_vedio.h"
#include "players/player_tool_main.h"

int main(int argc, char** argv) { return runPlayerTool<Frm_vedio>(argc, argv); }
