#pragma once
// The start of a play mode, which every opener of a reading plan or of audio goes
// through after it has loaded what it plays: the readers silenced, the new play_mod,
// the position bar to be cleaned, the player stopped (the reading plans also resume the
// readers a stop left paused), the transport buttons' face and the caption with the path. What differs between the openers are the parameters.

#include "main/reading/speech.h"

#include <QString>

struct MainContext;
class Transport;

enum class CaptionRun {
    Keep,         // the caption stays as it is
    TitleOnly,    // the program title alone
    ThreeSpaces,  // the program title, three spaces and the path
    FourSpaces,   // the program title, four spaces and the path
};

struct PlayModeStart {
    qint16 play_mod;
    Silence silence;
    int stopKind;  // net_stop_play: 4 for the reading plans (and the readers resumed), 3 (nothing) for audio
    CaptionRun caption;
    QString path;
    bool recordFace = true;  // the transport buttons get their record face
    bool cleanBar = true;    // bar_CLEAN := False, so the marker timer cleans the bar
};

void startPlayMode(MainContext& m, Speech& speech, Transport& transport, const PlayModeStart& start);
