#include "players/window_player.h"

#include "platform/dialogs.h"
#include "platform/player.h"
#include "platform/runtime/vb_error.h"

std::unique_ptr<IPlayer> makeWindowPlayer(const ToolAdapters& adapters, PlayerPanels panels)
{
    QString why;
    std::unique_ptr<IPlayer> player = adapters.makePlayer ? adapters.makePlayer(panels, &why) : nullptr;
    if (!player)
        throw vb::VbError(429, vb::errorDescription(429) + QStringLiteral("：") + why);
    return player;
}

void playChannel(IPlayer& player, const QString& address, const QString& name, IDialogs& dialogs)
{
    if (!address.trimmed().isEmpty()) {
        player.setSource(address);
        player.play();
        return;
    }
    player.setSource(QString());
    const QString what = name.trimmed().isEmpty() ? QStringLiteral("这一项") : QStringLiteral("“%1”").arg(name.trimmed());
    dialogs.messageBox(what + QStringLiteral("没有播放地址，无法播放。"), MsgButtons::Ok, MsgIcon::Exclamation);
}
