#include "players/window_player.h"

#include "platform/dialogs.h"
#include "platform/runtime/vb_error.h"

std::unique_ptr<IPlayer> makeWindowPlayer(const ToolAdapters& adapters, PlayerPanels panels)
{
    QString why;
    std::unique_ptr<IPlayer> player = adapters.makePlayer ? adapters.makePlayer(panels, &why) : nullptr;
    if (!player)
        throw vb::VbError(429, vb::errorDescription(429) + QStringLiteral("：") + why);
    return player;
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
