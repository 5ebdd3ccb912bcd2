#include "main/program/play_mode_start.h"

#include "main/follow/transport.h"
#include "main/program/context.h"
#include "platform/voice.h"

void startPlayMode(MainContext& m, Speech& speech, Transport& transport, const PlayModeStart& start)
{
    speech.silence(start.silence);
    m.g.play_mod = start.play_mod;
    if (start.cleanBar)
        m.f.bar_CLEAN = false;
    transport.net_stop_play(start.stopKind);
    // A purge does not end a pause: after the stop button the readers stay paused, and a
    // new reading would wait for ever.
    if (start.stopKind == 4 && m.g.tts_OK) {
        speech.english().resume();
        speech.chinese().resume();
    }
    if (start.recordFace)
        transport.showRecordFace();
    switch (start.caption) {
    case CaptionRun::Keep: break;
    case CaptionRun::TitleOnly: m.setCaption(m.g.app_TITLE); break;
    case CaptionRun::ThreeSpaces: m.setCaption(m.g.app_TITLE + QStringLiteral("   ") + start.path); break;
    case CaptionRun::FourSpaces: m.setCaption(m.g.app_TITLE + QStringLiteral("    ") + start.path); break;
    }
}
