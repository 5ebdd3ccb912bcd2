/*
 * Connects the main window's timers, menu items, buttons, text box and mouse presses to the
 * follow-along parts. The QObject::connect calls use owner as context, so they end when owner is
 * destroyed. The handlers capture raw pointers into FollowAlong, which therefore must outlive
 * them. Ctrl+C in the text box reaches "插入同步点" through an event filter. Mouse presses reach
 * PositionDisplay::Form_MouseDown as client coordinates in twips.
 */
#include "main/follow/follow_routes.h"

#include "main/controls/main_controls.h"
#include "main/controls/wiring.h"
#include "main/follow/follow_along.h"
#include "platform/player.h"
#include "platform/widgets/mouse_press.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/twips.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace {

// Ctrl+C is the accelerator of "插入同步点". The text box would take it as copy; like a
// menu accelerator it goes to the menu item while the item and its menu are enabled.
class InsertAccelerator : public QObject {
public:
    InsertAccelerator(QWidget* box, QMenu* menu, QAction* item) : QObject(box), menu_(menu), item_(item)
    {
        // The filter is parented to the box, so it is destroyed with it, and it watches only that
        // box.
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses are examined; every other event goes on unchanged.
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // QKeyCombination compares modifiers exactly, so Ctrl+Shift+C still reaches the box.
            if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_C) && item_->isEnabled() &&
                menu_->menuAction()->isEnabled()) {
                // trigger() runs the item as a menu click would, and returning true keeps the box
                // from copying.
                item_->trigger();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenu* menu_;
    QAction* item_;
};

}  // namespace

void connectFollowAlong(QObject* owner, const MainControls& ui, IPlayer& player, FollowAlong& follow)
{
    const MainMenus& m = ui.menus;
    // Each part's address is taken once, so every lambda captures just the pointer it needs.
    FollowAlong* fa = &follow;
    SyncTexts* sync = &follow.syncTexts();
    PositionDisplay* display = &follow.display();
    DisplayModes* modes = &follow.modes();
    FollowEngine* engine = &follow.engine();
    AudioOpeners* openers = &follow.openers();
    TransportButtons* transport = &follow.transport();
    BreakpointButtons* breakpoints = &follow.breakpoints();
    VorezuLessons* vorezu = &follow.vorezu();
    LinkedLessons* linked = &follow.linked();
    AbRepeat* ab = &follow.ab();
    PlayListWatch* watch = &follow.watch();

    // Timer1 drives the engine, Timer2 the position display, and Timers 3 and 4 the play-list
    // watch.
    QObject::connect(ui.Timer1, &QTimer::timeout, owner, [engine] { engine->Timer1_Timer(); });
    QObject::connect(ui.Timer2, &QTimer::timeout, owner, [display] { display->Timer2_Timer(); });
    QObject::connect(ui.Timer3, &QTimer::timeout, owner, [watch] { watch->Timer3_Timer(); });
    QObject::connect(ui.Timer4, &QTimer::timeout, owner, [watch] { watch->Timer4_Timer(); });

    // The open commands, the CMD_ABOUT2 button and cmd_wave all go to AudioOpeners.
    wire(owner, m.menu_open, [openers] { openers->menu_open_Click(); });
    wire(owner, m.menu_open_manywave, [openers] { openers->menu_open_manywave_Click(); });
    wire(owner, m.menu_opennet, [openers] { openers->menu_opennet_Click(); });
    wire(owner, ui.CMD_ABOUT2, [openers] { openers->CMD_ABOUT2_Click(); });
    wire(owner, ui.cmd_wave, [openers] { openers->cmd_wave_Click(); });

    m.menu_insert->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // The accelerator acts only while its menu could be opened.
    QMenu* syncMenu = m.menu_txt;
    // The handler checks the menu itself, so both the shortcut and the filter do nothing while the
    // menu is disabled.
    wire(owner, m.menu_insert, [sync, syncMenu] {
        if (syncMenu->menuAction()->isEnabled())
            sync->menu_insert_Click();
    });
    // No pointer is kept; the box owns the filter through its QObject parent.
    new InsertAccelerator(ui.rtfTEXT, m.menu_txt, m.menu_insert);
    wire(owner, m.menu_delete, [sync] { sync->menu_delete_Click(); });
    wire(owner, m.menu_asve, [sync] { sync->menu_asve_Click(); });

    // The repeat and display items map one to one onto DisplayModes.
    wire(owner, m.menu_repeat_all, [modes] { modes->menu_repeat_all_Click(); });
    wire(owner, m.menu_repeat_para, [modes] { modes->menu_repeat_para_Click(); });
    wire(owner, m.menu_repeat_para_count_2, [modes] { modes->menu_repeat_para_count_2_Click(); });
    wire(owner, m.menu_repeat_para_count_3, [modes] { modes->menu_repeat_para_count_3_Click(); });
    wire(owner, m.menu_repeat_para_count_5, [modes] { modes->menu_repeat_para_count_5_Click(); });
    wire(owner, m.menu_repeat_para_count_8, [modes] { modes->menu_repeat_para_count_8_Click(); });
    wire(owner, m.menu_show_alltxt, [modes] { modes->menu_show_alltxt_Click(); });
    wire(owner, m.menu_show_alltxt_and_sentance, [modes] { modes->menu_show_alltxt_and_sentance_Click(); });
    wire(owner, m.menu_show_para, [modes] { modes->menu_show_para_Click(); });
    wire(owner, m.menu_show_sentence, [modes] { modes->menu_show_sentence_Click(); });

    wire(owner, ui.Cmd_replay, [transport] { transport->Cmd_replay_Click(); });
    wire(owner, ui.Cmd_stopread, [transport] { transport->Cmd_stopread_Click(); });
    wire(owner, ui.Cmd_pre, [transport] { transport->Cmd_pre_Click(); });
    wire(owner, ui.Cmd_next, [transport] { transport->Cmd_next_Click(); });
    wire(owner, ui.cmd_waveTOOL, [transport] { transport->cmd_waveTOOL_Click(); });
    // menu_duandian goes to TransportButtons, not to BreakpointButtons.
    wire(owner, m.menu_duandian, [transport] { transport->menu_duandian_Click(); });
    wire(owner, ui.Cmd_setpara, [breakpoints] { breakpoints->Cmd_setpara_Click(); });
    wire(owner, ui.Cmd_insertpara, [breakpoints] { breakpoints->Cmd_insertpara_Click(); });
    wire(owner, ui.Cmd_deletepara, [breakpoints] { breakpoints->Cmd_deletepara_Click(); });
    wire(owner, ui.Cmd_savepara, [breakpoints] { breakpoints->Cmd_savepara_Click(); });
    wire(owner, ui.Cmd_paraplay, [breakpoints] { breakpoints->Cmd_paraplay_Click(); });

    wire(owner, m.menu_vorezu, [vorezu] { vorezu->menu_vorezu_Click(); });
    wire(owner, m.menu_tovik2vorezu, [vorezu] { vorezu->menu_tovik2vorezu_Click(); });
    wire(owner, m.menu_2tovik, [vorezu] { vorezu->menu_2tovik_Click(); });
    wire(owner, m.menu_2vorezu, [vorezu] { vorezu->menu_2vorezu_Click(); });
    // The A and B point buttons, menu_jichen and double-clicks in the box go to AbRepeat; a
    // double-click passes the text position it reports.
    wire(owner, ui.cmd_vorezustart, [ab] { ab->cmd_vorezustart_Click(); });
    wire(owner, ui.Cmd_vorezuend, [ab] { ab->Cmd_vorezuend_Click(); });
    wire(owner, m.menu_jichen, [ab] { ab->menu_jichen_Click(); });
    QObject::connect(ui.rtfTEXT, &RichTextBox::doubleClicked, owner, [ab](int at) { ab->rtfTEXT_DblClick(at); });

    wire(owner, m.menu_i_hate_read_english, [linked] { linked->menu_i_hate_read_english_Click(); });
    wire(owner, m.menu_i_love_read_english, [linked] { linked->menu_i_love_read_english_Click(); });
    wire(owner, m.menu_marktosuperlink, [linked] { linked->menu_marktosuperlink_Click(); });

    // The four delay items go to PlayListWatch.
    wire(owner, m.menu_linkmaxdelay10, [watch] { watch->menu_linkmaxdelay10_Click(); });
    wire(owner, m.menu_linkmaxdelay15, [watch] { watch->menu_linkmaxdelay15_Click(); });
    wire(owner, m.menu_linkmaxdelay20, [watch] { watch->menu_linkmaxdelay20_Click(); });
    wire(owner, m.menu_linkmaxdelay30, [watch] { watch->menu_linkmaxdelay30_Click(); });

    QWidget* client = ui.client;
    onMousePress(client, [display, client](Qt::MouseButton button, const QPoint& at) {
        // The press position arrives in global pixels; it is mapped to the client and converted to
        // twips before the display gets it.
        const QPoint local = client->mapFromGlobal(at);
        display->Form_MouseDown(button, twips::fromPixels(local.x()), twips::fromPixels(local.y()));
    });

    // The player's requests to go to an address are not followed.
    QObject::connect(&player, &IPlayer::errorOccurred, owner, [fa] { fa->RealAudio1_OnErrorMessage(); });
}
