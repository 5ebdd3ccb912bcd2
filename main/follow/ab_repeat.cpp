/*
 * Handles the A-B repeat commands and double-clicks in the text box, each inside the reporter's
 * guard. The three point commands go through setPoint, which applies an ab rule and then either
 * repaints the position bar or shows the refusal. A double-click is routed by play_mod: 18 reads a
 * blue bracketed mark, 10 seeks to the paragraph of the sync mark before the click, and 19 and 20
 * follow a link.
 */
#include "main/follow/ab_repeat.h"

#include "main/follow/ab_rules.h"
#include "main/follow/bar_layout.h"
#include "main/follow/linked_lessons.h"
#include "main/follow/mark_finder.h"
#include "main/follow/position_display.h"
#include "main/follow/sync_text_commands.h"
#include "main/follow/vorezu_face.h"
#include "main/follow/vorezu_marks.h"
#include "main/program/context.h"
#include "platform/dialogs.h"
#include "platform/player.h"
#include "platform/runtime/conversions.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"

#include <QAction>

AbRepeat::AbRepeat(MainContext& m, SyncTexts& syncTexts, PositionDisplay& display, LinkedLessons& links)
    : m_(m), syncTexts_(syncTexts), display_(display), links_(links)
{
}

void AbRepeat::cmd_vorezustart_Click() { setPoint(Point::Start); }
void AbRepeat::Cmd_vorezuend_Click() { setPoint(Point::End); }
void AbRepeat::menu_jichen_Click() { setPoint(Point::CarryOver); }

// Outside vorezu mode nothing happens; only a BadEnd refusal shows the exclamation icon.
void AbRepeat::setPoint(Point point)
{
    m_.reporter.guarded(1, QString(), [&] {
        if (!inVorezuMode(m_))
            return;
        MainFields& f = m_.f;
        const qint64 length = m_.player.length();
        ab::Refusal refusal = ab::Refusal::None;
        switch (point) {
        case Point::Start: refusal = ab::setStart(f, length, m_.player.position()); break;
        case Point::End: refusal = ab::setEnd(f, length, m_.player.position()); break;
        case Point::CarryOver: refusal = ab::carryOver(f, length); break;
        }
        if (refusal == ab::Refusal::None)
            display_.repaintBar(m_.player.length());
        else
            m_.dialogs.messageBox(ab::message(refusal), MsgButtons::Ok,
                                  refusal == ab::Refusal::BadEnd ? MsgIcon::Exclamation : MsgIcon::None);
    });
}

void AbRepeat::rtfTEXT_DblClick(int at)
{
    m_.reporter.guarded(1, QString(), [&] {
        switch (m_.g.play_mod) {
        case 18: vorezuMark(at); break;
        case 10: syncMark(at); break;
        case 19:
        case 20: links_.followLink(at); break;
        default: break;
        }
    });
}

void AbRepeat::vorezuMark(int at)
{
    RichTextBox* box = m_.ui.rtfTEXT;
    const std::optional<QColor> colour = box->selColor();
    // Only a click on kMarkBlue text counts. The alpha byte is masked off first, and a click with
    // no colour at all is passed over.
    if (!colour || (colour->rgb() & 0xFFFFFF) != kMarkBlue)
        return;
    const QString text = box->text();
    // The mark runs from its "[" to its "]", and both brackets are kept for readMark.
    const std::optional<MarkSpan> span = markAround(text, at, u'[', u']');
    if (!span)
        return;
    const vorezu::Mark mark = vorezu::readMark(text.mid(span->open, span->close - span->open + 1));
    MainFields& f = m_.f;
    switch (mark.kind) {
    // A point mark ends A-B and paragraph repeat, so playback runs on from the mark.
    case vorezu::Mark::Kind::Point:
        f.ab_REPEAT = false;
        f.para_REPEAT = false;
        m_.player.setPosition(mark.start);
        m_.player.play();
        break;
    case vorezu::Mark::Kind::Section:
        // The player moves only when startSection accepts the section.
        if (ab::startSection(f, mark.start, mark.end, m_.player.length()))
            m_.player.setPosition(f.ab_START);
        break;
    case vorezu::Mark::Kind::Other: break;
    }
}

// The mark of the paragraph clicked, and the paragraph whose start it gives.
void AbRepeat::syncMark(int at)
{
    MainFields& f = m_.f;
    const QAction* sentences = m_.ui.menus.menu_show_alltxt_and_sentance;
    if (f.para_SYNC != 1 || !sentences->isChecked() || !sentences->isEnabled())
        return;
    const std::optional<QString> time = syncMarkTimeBefore(m_.ui.rtfTEXT->text(), at);
    if (!time)
        return;
    // An unmatched time leaves para_NOW at 1, so the player seeks to the first paragraph;
    // para_COUNTER resets only on a match.
    const qint32 ms = vb::cLng(*time);
    f.para_NOW = 1;
    for (int k = 1; k <= bar::paragraphCount(f.para_NUM); ++k) {
        if (f.para_POINT[k] == ms) {
            f.para_NOW = static_cast<qint16>(k);
            f.para_COUNTER = 1;
            break;
        }
    }
    m_.player.setPosition(f.para_POINT[f.para_NOW]);
    // The sentences are split again only for the paragraph reached, at show level 1 and text kind
    // 2 in sentence mode.
    if (f.show_LEVEL == 1 && f.text_KIND == 2 && f.sentence_MODE)
        syncTexts_.net_para_div_sentence(f.para_NOW);
}
