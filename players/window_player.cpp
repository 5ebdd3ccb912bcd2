/*
 * Wraps player creation for the windows. A failed make throws noPlayer with the reason, the first
 * player a factory makes is watched so that its failure ends the tool, and channel playback checks
 * the address first.
 */
#include "players/window_player.h"

#include "platform/dialogs.h"
#include "platform/mpv/arriving_player.h"
#include "platform/player.h"
#include "platform/runtime/vb_error.h"
#include "shared/error_reporter.h"
#include "shared/player_errors.h"

std::unique_ptr<IPlayer> makeWindowPlayer(const ToolAdapters& adapters, PlayerPanels panels)
{
    QString why;
    std::unique_ptr<IPlayer> player = adapters.makePlayer ? adapters.makePlayer(panels, &why) : nullptr;
    if (!player)
        throw noPlayer(why);
    return player;
}

PlayerFactory endingWithoutPlayer(PlayerFactory factory, IDialogs& dialogs, std::function<void()> end)
{
    // This flag is shared by every copy of the returned factory, so only the first player it makes
    // is watched, even when the factory is copied.
    auto first = std::make_shared<bool>(true);
    return [factory = std::move(factory), &dialogs, end = std::move(end), first](PlayerPanels panels, QString* why) {
        std::unique_ptr<IPlayer> player = factory(panels, why);
        if (player && std::exchange(*first, false)) {
            whenPlayerArrives(*player, player.get(), [] {}, [&dialogs, end](const QString& reason) {
                ErrorReporter(dialogs, {}).report(1, noPlayer(reason), QString());
                end();
            });
        }
        return player;
    };
}

void playChannel(IPlayer& player, const QString& address, const QString& name, IDialogs& dialogs)
{
    // An address of only spaces counts as none.
    if (!address.trimmed().isEmpty()) {
        player.setSource(address);
        player.play();
        return;
    }
    // Clearing the source drops the last picture before the box appears.
    player.setSource(QString());
    const QString what = name.trimmed().isEmpty() ? QStringLiteral("这一项") : QStringLiteral("“%1”").arg(name.trimmed());
    dialogs.messageBox(what + QStringLiteral("没有播放地址，无法播放。"), MsgButtons::Ok, MsgIcon::Exclamation);
}
