#pragma once
// The two readers as the reading code uses them: a reader that was never made (the
// speech set-up failed) is run-time error 91, which the handlers trap like any other.

#include "main/program/context.h"
#include "platform/runtime/vb_error.h"
#include "platform/voice.h"

namespace reading_voices {

inline IVoice& english(const MainContext& m)
{
    if (!m.eVoice)
        vb::raise(91);
    return *m.eVoice;
}

inline IVoice& chinese(const MainContext& m)
{
    if (!m.cnVoice)
        vb::raise(91);
    return *m.cnVoice;
}

}  // namespace reading_voices
