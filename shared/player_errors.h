#pragma once
// How the tools say that their player could not play something.

#include "platform/runtime/vb_error.h"

class IDialogs;
class IPlayer;
class QObject;

// Error 429 (the component cannot create its object), with why no player could be had.
vb::VbError noPlayer(const QString& why);

// Shows each error of the player (an address it could not open or play) in a box, while
// `context` lives.
void reportPlayerErrors(IPlayer& player, IDialogs& dialogs, QObject* context);
