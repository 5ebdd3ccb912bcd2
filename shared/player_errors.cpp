#include "shared/player_errors.h"

#include "platform/dialogs.h"
#include "platform/player.h"

vb::VbError noPlayer(const QString& why)
{
    return vb::VbError(429, vb::errorDescription(429) + QStringLiteral("：") + why);
}

void reportPlayerErrors(IPlayer& player, IDialogs& dialogs, QObject* context)
{
    // The player raises its errors from the event loop, never inside a call of ours.
    QObject::connect(&player, &IPlayer::errorOccurred, context,
                     [&dialogs](int, int, int, const QString& address, const QString&, const QString& description) {
                         dialogs.messageBox(QStringLiteral("无法播放：") + address + QStringLiteral("\r\n") + description,
                                            MsgButtons::Ok, MsgIcon::Exclamation);
                     });
}
