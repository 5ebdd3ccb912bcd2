#pragma once
// The main program's program-wide values.

#include <QtGlobal>

struct Globals {
    qint16 play_mod = -1;     // what is playing or being read; -1 idle
    bool tts_OK = false;      // the speech engine is usable
    bool tts_CNok = false;    // a Chinese voice is assigned
    bool tts_CNread = false;  // read the Chinese part too
    bool tts_PAUSE = false;   // reading stopped by the user
    bool wave_PAUSE = false;  // audio stopped by the user
    qint16 read_times = 3;    // speakings of each item, 1..10
};
