/*
 * Drives the position bar and the text scrolling from the shared MainFields. layOutBar and
 * paintParagraphs turn the para_POINT times into coloured segments kept in bar_SEGMENT. Timer2
 * moves the marker from the player's position, and a click maps a segment back to its paragraph
 * and seeks to that paragraph's para_POINT time. GET_txtPOSTION must run before GOTO_txtPOSTION,
 * which selects text only while entry 1 is marked valid.
 */
#include "main/follow/position_display.h"

#include "main/follow/bar_layout.h"
#include "main/follow/sync_marks.h"
#include "main/follow/sync_text.h"
#include "main/follow/sync_text_commands.h"
#include "main/program/context.h"
#include "platform/dialogs.h"
#include "platform/player.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/position_bar.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/twips.h"
#include "shared/error_reporter.h"

#include <QLabel>
#include <QMainWindow>
#include <QToolButton>
#include <algorithm>

PositionDisplay::PositionDisplay(MainContext& m, SyncTexts& syncTexts) : m_(m), syncTexts_(syncTexts) {}

void PositionDisplay::paintpostion(qint32 x1, qint32 x2, int colour)
{
    PositionBar* bar = m_.ui.positionBar;
    // The bar reaches the right end of the window as it is now.
    twips::place(*bar, bar::kLeft, bar::kBandTop, std::max(0, bar::rightEnd(m_.formWidth()) - bar::kLeft) + 15,
                 bar::kBandHeight);
    bar->paintSpan(QColor::fromRgb(bar::colourRgb(colour)), x1 - bar::kLeft, x2 - bar::kLeft);
}

void PositionDisplay::moveMarker(qint32 left) { twips::setLeft(*m_.ui.Label1, left); }

void PositionDisplay::cleanpostion()
{
    MainFields& f = m_.f;
    paintpostion(bar::kLeft, bar::rightEnd(m_.formWidth()), 1);
    f.para_NUM = 1;
    f.para_NOW = 1;
    f.para_SYNC = 0;
    moveMarker(bar::kLeft);
    // bar_CLEAN stops Timer2 from cleaning the bar again on every tick.
    f.bar_CLEAN = true;
}

void PositionDisplay::layOutBar(qint64 length)
{
    MainFields& f = m_.f;
    // The end mark returned by the layout goes into the slot just after the last paragraph's
    // entry.
    f.para_POINT[bar::paragraphCount(f.para_NUM) + 1] = paintParagraphs(length);
    moveMarker(bar::kLeft);
    f.end_MARK = true;
}

void PositionDisplay::repaintBar(qint64 length) { paintParagraphs(length); }

bool PositionDisplay::barLaidOut(qint64 length) const
{
    // Only audio modes 10 and 18 lay the bar out. A clip no longer than bar::kEndMargin counts as
    // not laid out.
    return (m_.g.play_mod == 10 || m_.g.play_mod == 18) && m_.f.end_MARK && length > bar::kEndMargin;
}

void PositionDisplay::windowResized()
{
    const MainFields& f = m_.f;
    const qint64 length = m_.player.length();
    if (!barLaidOut(length)) {
        paintpostion(bar::kLeft, bar::rightEnd(m_.formWidth()), 1);
        return;
    }
    paintParagraphs(length);
    // markerLeft may return nothing, and the marker then keeps its old place.
    if (const std::optional<qint32> left = bar::markerLeft(f, m_.player.position(), length, m_.formWidth()))
        moveMarker(*left);
}

qint32 PositionDisplay::paintParagraphs(qint64 length)
{
    MainFields& f = m_.f;
    const bar::Layout l = bar::layOut(f.para_POINT, f.para_NUM, length, m_.formWidth(), f.bar_SEGMENT);
    for (const bar::Paint& p : l.paints)
        paintpostion(p.fromX, p.toX, p.colourIndex);
    f.bar_SEGMENT = l.segments;
    return l.endMark;
}

void PositionDisplay::Timer2_Timer()
{
    // A failing tick ends silently; the marker keeps its place.
    try {
        const Globals& g = m_.g;
        MainFields& f = m_.f;
        const bool audio = g.play_mod == 10 || g.play_mod == 18;
        // Outside the audio modes the bar is cleaned once; bar_CLEAN then suppresses further
        // cleaning until something clears it.
        if (!f.bar_CLEAN && !audio) {
            cleanpostion();
            m_.window.update();
        }
        if (g.wave_PAUSE)
            return;
        const qint64 length = m_.player.length();
        if (barLaidOut(length)) {
            const std::optional<qint32> left = bar::markerLeft(f, m_.player.position(), length, m_.formWidth());
            if (!left)
                return;
            moveMarker(*left);
        }
        // about_STEP cycles from 0 to 3 and indexes the picture table, so step 1 shows AboutStep4.
        f.about_STEP = static_cast<qint16>((f.about_STEP + 1) % 4);
        static constexpr int kPictures[] = {picture::AboutStep1, picture::AboutStep4, picture::AboutStep3,
                                            picture::AboutStep2};
        for (QToolButton* b : {m_.ui.CMD_ABOUT, m_.ui.CMD_ABOUT2})
            setPicture(b, kPictures[f.about_STEP]);
    } catch (const vb::VbError&) {
    }
}

void PositionDisplay::Form_MouseDown(Qt::MouseButton button, qint32 x, qint32 y)
{
    if (button != Qt::LeftButton || !bar::inClickArea(x, y, m_.formWidth()))
        return;
    m_.reporter.guarded(1, QString(), [&] {
        MainFields& f = m_.f;
        const qint16 mode = m_.g.play_mod;
        // A jump happens only with para_SYNC at 1, in mode 10 or 18; cleanpostion sets para_SYNC
        // to 0.
        if (f.para_SYNC != 1 || (mode != 18 && mode != 10))
            return;
        const int k = bar::paragraphOfClick(f.bar_SEGMENT, f.para_NUM, x);
        if (mode == 18)
            f.ab_REPEAT = false;
        f.para_NOW = static_cast<qint16>(k);
        f.para_COUNTER = 1;
        moveMarker(bar::kLeft + f.bar_SEGMENT[k].x);
        m_.player.setPosition(f.para_POINT[k]);
        // Only mode 10 shows the paragraph's text and scrolls the text box to it.
        if (mode == 10) {
            syncTexts_.showParagraph(k);
            GOTO_txtPOSTION(k);
        }
        f.sync_EDIT = false;
    });
}

void PositionDisplay::GET_txtPOSTION()
{
    MainFields& f = m_.f;
    const QString text = m_.ui.rtfTEXT->text();
    // Entry n + 1 holds the end of the text, so 29 marks are the most that fit.
    const SyncMarkScan scan = scanSyncMarks(text, 29);
    if (scan.outcome != SyncMarkScan::Outcome::Complete) {
        // Clearing entry 1's valid flag disables GOTO_txtPOSTION until a scan completes.
        f.txt_POSTION[1].valid = 0;
        m_.dialogs.messageBox(formatErrorMessage(QStringLiteral("请手工改正，然后保存同步文本！")), MsgButtons::Ok,
                              MsgIcon::Exclamation);
        return;
    }
    const int n = static_cast<int>(scan.marks.size());
    for (int k = 1; k <= n; ++k) {
        f.txt_POSTION[k].markStart = scan.marks[k - 1].markStart;
        f.txt_POSTION[k].textStart = scan.marks[k - 1].textStart;
        f.txt_POSTION[k].shown = 0;
    }
    const qint32 length = static_cast<qint32>(text.size());
    // This closing entry sets where the last paragraph's selection ends. For a 100-character text,
    // markStart here is 98, so paragraph n is selected from its textStart up to position 98.
    f.txt_POSTION[n + 1].markStart = length - 2;
    f.txt_POSTION[n + 1].textStart = length - 1;
    f.txt_POSTION[1].valid = 1;
}

void PositionDisplay::GOTO_txtPOSTION(int k)
{
    MainFields& f = m_.f;
    // k + 1 must also be in range, because the selection's end is read from the next entry.
    if (k < 1 || k + 1 >= static_cast<int>(f.txt_POSTION.size()))
        return;
    if (m_.g.scroll_MODE != 0 || !f.txt_POSTION[1].valid || f.txt_POSTION[k].shown || m_.g.play_mod != 10 ||
        f.para_SYNC != 1 || f.text_KIND != 2)
        return;
    RichTextBox* box = m_.ui.rtfTEXT;
    const qint32 from = f.txt_POSTION[k].textStart;
    box->select(from, std::max(0, f.txt_POSTION[k + 1].markStart - from));
    box->setSelStart(from);
    // Only one paragraph is marked shown at a time. A repeated call for the same paragraph does
    // nothing, while a return to an earlier paragraph selects it again.
    for (int j = 1; j <= bar::paragraphCount(f.para_NUM); ++j)
        f.txt_POSTION[j].shown = 0;
    f.txt_POSTION[k].shown = 1;
}
