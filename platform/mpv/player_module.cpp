// The entry of the player library (see player_library.h).
#include "platform/mpv/player_library.h"

extern "C" Q_DECL_EXPORT IPlayer* tovikCreatePlayer(const MpvPlayerOptions* options, QString* why)
{
    return MpvPlayer::create(*options, why).release();
}
