#pragma once
// What a server's answer that is not a success tells the user, whoever fetched it: our
// own transfers and the player's alike.

#include <QString>

QString statusErrorText(long status);
