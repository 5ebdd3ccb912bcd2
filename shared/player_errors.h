#pragma once
// How the tools say that their player could not play something.

class IDialogs;
class IPlayer;
class QObject;

// Shows each error of the player (an address it could not open or play) in a box, while
// `context` lives.
void reportPlayerErrors(IPlayer& player, IDialogs& dialogs, QObject* context);
