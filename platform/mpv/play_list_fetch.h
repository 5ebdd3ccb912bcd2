#pragma once
// How the players fetch the play lists they are given by address.

#include "platform/mpv/player_source_resolver.h"

class IHttp;

// Fetches play lists as texts with the program's fetcher (which must outlive the players).
PlayListFetch playListFetchOver(IHttp& http);
