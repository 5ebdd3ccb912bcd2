/*
 * Sends the four breakpoint buttons through click, which acts only in play_mod 10 or 18 and then
 * chooses by waveTOOL_mode. Mode 0 edits the paragraph table through the breakpoint rules and
 * repaints the bar, and Save writes the sync header in front of a file. Mode 1 works on the vorezu
 * text box instead. There, Save writes a point mark at the player position and the other buttons
 * toggle word marks on the selection. Cmd_paraplay_Click starts paragraph repeat from the clip
 * start.
 */
#include "main/follow/breakpoint_buttons.h"

#include "main/follow/bar_layout.h"
#include "main/follow/breakpoint_rules.h"
#include "main/follow/position_display.h"
#include "main/follow/sync_text_commands.h"
#include "main/follow/vorezu_face.h"
#include "main/follow/vorezu_marks.h"
#include "main/program/context.h"
#include "platform/dialogs.h"
#include "platform/player.h"
#include "platform/runtime/text_file.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"

#include <QAction>
#include <QFile>

namespace {

constexpr unsigned kNewWordRed = 0xFF0000;    // RGB
constexpr unsigned kWrongWordRed = 0x800000;  // dark red
constexpr unsigned kNoteGreen = 0x008000;
// The position mark needs a clip at least this long.
constexpr qint64 kMarkClip = 10000;

// Only the low 24 bits are compared, so alpha is ignored; a selection with no colour reported
// never matches.
bool isColour(const std::optional<QColor>& colour, unsigned rgb)
{
    return colour && (colour->rgb() & 0xFFFFFF) == rgb;
}

// The colour of a character mark goes on, or back to black when the selection has it.
void toggleColour(RichTextBox& box, unsigned rgb)
{
    // Example: a selection already green returns to black when Set is pressed, and any other
    // colour becomes green.
    box.setSelColor(isColour(box.selColor(), rgb) ? QColor(Qt::black) : QColor::fromRgb(rgb));
}

}  // namespace

BreakpointButtons::BreakpointButtons(MainContext& m, SyncTexts& syncTexts, PositionDisplay& display)
    : m_(m), syncTexts_(syncTexts), display_(display)
{
}

void BreakpointButtons::Cmd_setpara_Click() { click(Button::Set); }
void BreakpointButtons::Cmd_insertpara_Click() { click(Button::Insert); }
void BreakpointButtons::Cmd_deletepara_Click() { click(Button::Clear); }
void BreakpointButtons::Cmd_savepara_Click() { click(Button::Save); }

void BreakpointButtons::click(Button button)
{
    m_.reporter.guarded(1, QString(), [&] {
        if (m_.g.play_mod != 10 && m_.g.play_mod != 18) {
            m_.dialogs.messageBox(QStringLiteral("当前播放模式不支持该操作！"));
            return;
        }
        // A waveTOOL_mode other than 0 or 1 makes every button do nothing.
        if (m_.f.waveTOOL_mode == 0)
            breakpointFace(button);
        else if (m_.f.waveTOOL_mode == 1)
            markFace(button);
    });
}

void BreakpointButtons::breakpointFace(Button button)
{
    MainFields& f = m_.f;
    breakpoints::Outcome outcome;
    switch (button) {
    case Button::Set: outcome = breakpoints::set(f, m_.player.length(), m_.player.position()); break;
    case Button::Insert: outcome = breakpoints::insert(f, m_.player.length(), m_.player.position()); break;
    case Button::Clear:
        outcome.refusal = breakpoints::clear(f);
        if (outcome.refusal == breakpoints::Refusal::None) {
            // After a successful clear, the bar is painted as one colour-1 paragraph over its full
            // width and the player seeks to 5 ms.
            display_.paintpostion(bar::kLeft, bar::rightEnd(m_.formWidth()), 1);
            m_.player.setPosition(5);
        }
        break;
    // Save returns here because saveHeader shows its own messages, and nothing is repainted.
    case Button::Save: saveHeader(); return;
    }
    // A refusal is shown instead of repainting; a success repaints only when the rule asked for
    // it.
    if (outcome.refusal != breakpoints::Refusal::None)
        m_.dialogs.messageBox(breakpoints::message(outcome.refusal));
    else if (outcome.repaint)
        display_.repaintBar(m_.player.length());
}

void BreakpointButtons::saveHeader()
{
    const MainFields& f = m_.f;
    if (f.para_NUM <= 1) {
        m_.dialogs.messageBox(breakpoints::message(breakpoints::Refusal::NothingToSave));
        return;
    }
    if (m_.g.play_mod == 18) {
        m_.dialogs.messageBox(QStringLiteral("now cannot do it!"));
        return;
    }
    const QString path = m_.dialogs.saveFile(syncTexts_.saveBesideAudio(QStringLiteral("保存同步信息到文件的前面")));
    // An existing file keeps its content behind the new header, and a new file gets the header
    // alone.
    const QString content = QFile::exists(path) ? textfile::readText(path) : QString();
    textfile::writeText(path, breakpoints::withHeader(breakpoints::syncHeader(f), content));
}

void BreakpointButtons::markFace(Button button)
{
    // Outside vorezu mode or with the text box hidden, the mark buttons do nothing and show no
    // message.
    if (!inVorezuMode(m_) || !textBoxShown(m_))
        return;
    RichTextBox& box = *m_.ui.rtfTEXT;
    if (button == Button::Save) {
        if (m_.player.length() < kMarkClip) {
            m_.dialogs.messageBox(QStringLiteral("  请先打开文件！"));
            return;
        }
        // A point mark needs no selection, only a clip of at least 10000 ms.
        writeMark(box, vorezu::pointMark(m_.player.position()));
        return;
    }
    if (box.selLength() == 0) {
        m_.dialogs.messageBox(QStringLiteral("没有选择文字！"));
        return;
    }
    switch (button) {
    case Button::Clear:
        // Clear and Insert toggle underline or strike from the selection's current state, where an
        // unknown state counts as off, together with their colour. Set toggles green only.
        box.setSelUnderline(!box.selUnderline().value_or(false));
        toggleColour(box, kNewWordRed);
        break;
    case Button::Insert:
        box.setSelStrike(!box.selStrike().value_or(false));
        toggleColour(box, kWrongWordRed);
        break;
    case Button::Set: toggleColour(box, kNoteGreen); break;
    case Button::Save: break;
    }
}

void BreakpointButtons::Cmd_paraplay_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        MainFields& f = m_.f;
        const MainMenus& menus = m_.ui.menus;
        if (m_.g.play_mod != 10 && m_.g.play_mod != 18) {
            m_.dialogs.messageBox(QStringLiteral("当前播放模式不支持该操作！"));
            return;
        }
        if (f.para_NUM <= 1) {
            m_.dialogs.messageBox(QStringLiteral("无分段！"));
            return;
        }
        // Whole-clip repeat gives way to paragraph repeat, and the A-B loop is turned off so only
        // paragraphs repeat, starting with paragraph 1 at 0 ms.
        menus.menu_repeat_all->setChecked(false);
        menus.menu_repeat_para->setChecked(true);
        menus.menu_repeat_para->setEnabled(true);
        f.ab_REPEAT = false;
        f.para_REPEAT = true;
        f.para_SYNC = 1;
        f.para_NOW = 1;
        f.para_COUNTER = 1;
        m_.player.setPosition(0);
        m_.player.play();
        // At show level 1 with a kind 2 text, paragraph 1's text replaces the box contents.
        if (f.show_LEVEL == 1 && f.text_KIND == 2)
            m_.ui.rtfTEXT->setText(f.para_TEXT[1]);
        f.sync_EDIT = false;
        f.subtitle_ON = false;
    });
}
