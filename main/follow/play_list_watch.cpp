/*
 * Two timer ticks work on the shared Globals and MainFields. Timer3 asks watch::clipEnd whether
 * the clip is done, then advances the play list or loops the clip. Timer4 sets the player's clip
 * texts and, in play_mod 14, counts stalled ticks so that a stuck entry is skipped. setDelay
 * stores that skip delay and checks the matching menu item.
 */
#include "main/follow/play_list_watch.h"

#include "main/follow/transport_buttons.h"
#include "main/follow/watchdog_rules.h"
#include "main/program/context.h"
#include "platform/player.h"
#include "platform/runtime/vb_error.h"

#include <QAction>

namespace {

// The player's clip texts: our project line and our makers' line around the program title.
const QString kProjectLine = QStringLiteral("Tovik：边听边读的英语学习软件");
const QString kAuthorLine = QStringLiteral("Tovik 开发组");

}  // namespace

PlayListWatch::PlayListWatch(MainContext& m, TransportButtons& transport) : m_(m), transport_(transport) {}

void PlayListWatch::Timer3_Timer()
{
    // A failing tick ends silently; the next starts afresh.
    try {
        IPlayer& player = m_.player;
        const Globals& g = m_.g;
        switch (watch::clipEnd(g.wave_PAUSE, g.play_mod, player.length(), player.position())) {
        case watch::ClipEnd::NextEntry: transport_.nextListEntry(); break;
        case watch::ClipEnd::Loop:
            player.setPosition(1);
            player.play();
            break;
        case watch::ClipEnd::Nothing: break;
        }
    } catch (const vb::VbError&) {
    }
}

void PlayListWatch::Timer4_Timer()
{
    try {
        IPlayer& player = m_.player;
        // The clip texts are set on every tick, before any early return, so they are in place
        // whatever the mode.
        player.setCopyright(kProjectLine);
        player.setTitle(m_.g.app_TITLE);
        player.setAuthor(kAuthorLine);
        if (m_.g.wave_PAUSE || m_.g.play_mod != 14)
            return;
        const watch::Stall stall = watch::stall(m_.f.stall_TICKS, m_.f.link_MAXDELAY, player.playState());
        // The tick count lives in MainFields so it lasts from one tick to the next; watch::stall
        // returns both the new count and whether to skip.
        m_.f.stall_TICKS = stall.ticks;
        if (stall.skip)
            transport_.nextListEntry();
    } catch (const vb::VbError&) {
    }
}

void PlayListWatch::setDelay(int seconds)
{
    m_.f.link_MAXDELAY = static_cast<qint16>(seconds);
    const MainMenus& menus = m_.ui.menus;
    const std::pair<QAction*, int> items[] = {{menus.menu_linkmaxdelay10, 10},
                                              {menus.menu_linkmaxdelay15, 15},
                                              {menus.menu_linkmaxdelay20, 20},
                                              {menus.menu_linkmaxdelay30, 30}};
    for (const auto& [item, value] : items)
        item->setChecked(value == seconds);
}
