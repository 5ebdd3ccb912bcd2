#pragma once
// What both players' windows do with a player: make it, and say when there is nothing to
// play.

#include "shared/tool_adapters.h"

#include <functional>
#include <memory>

class IDialogs;

// A player with the given panels; error 429, with the reason, when none can be made.
std::unique_ptr<IPlayer> makeWindowPlayer(const ToolAdapters& adapters, PlayerPanels panels);

// The factory, for players that may arrive after the window: when the first one cannot be
// had, the box of error 429 with the reason is shown and `end` runs.
PlayerFactory endingWithoutPlayer(PlayerFactory factory, IDialogs& dialogs, std::function<void()> end);

// Plays the address of the channel `name`. An empty or blank address (a channel whose
// setting is empty) names nothing to play: the player drops its clip, so the last picture
// goes, and a box says that the channel has no address.
void playChannel(IPlayer& player, const QString& address, const QString& name, IDialogs& dialogs);
