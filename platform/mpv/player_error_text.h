#pragma once
// The description that goes with the player's error event: Chinese for the failures
// people meet, mpv's own words only where there is nothing better to say.

#include <QString>

// `mpvError` is mpv's error number (negative), `mpvAddress` what mpv was asked to open
// (an absolute path for a local file).
QString playerErrorText(int mpvError, const QString& mpvAddress);
