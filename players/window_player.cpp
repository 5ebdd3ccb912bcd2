#include "players/window_player.h"

#include "platform/dialogs.h"
#include "platform/mpv/arriving_player.h"
#include "platform/runtime/vb_error.h"
#include "shared/error_reporter.h"

namespace {

vb::VbError noPlayer(const QString& why) { return vb::VbError(429, vb::errorDescription(429) + QStringLiteral("：") + why); }

}  // namespace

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

void reportPlayerErrors(IPlayer& player, IDialogs& dialogs, QObject* context)
{
    // The player raises its errors from the event loop, never inside a call of ours.
    QObject::connect(&player, &IPlayer::errorOccurred, context,
                     [&dialogs](int, int, int, const QString& address, const QString&, const QString& description) {
                         dialogs.messageBox(QStringLiteral("无法播放：") + address + QStringLiteral("\r\n") + description,
                                            MsgButtons::Ok, MsgIcon::Exclamation);
                     });
}
