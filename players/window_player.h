#pragma once
// What both players' windows do with a player: make it, and say when it cannot play.

#include "shared/tool_adapters.h"

#include <functional>
#include <memory>

class IDialogs;
class QObject;

// A player with the given panels; error 429, with the reason, when none can be made.
std::unique_ptr<IPlayer> makeWindowPlayer(const ToolAdapters& adapters, PlayerPanels panels);

// The factory, for players that may arrive after the window: when the first one cannot be
// had, the box of error 429 with the reason is shown and `end` runs.
PlayerFactory endingWithoutPlayer(PlayerFactory factory, IDialogs& dialogs, std::function<void()> end);

// Shows each error of the player (an address it could not open or play) in a box, while
// `context` lives.
void reportPlayerErrors(IPlayer& player, IDialogs& dialogs, QObject* context);
