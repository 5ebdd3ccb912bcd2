/*
 * Carries out the "重复" and "显示" menu commands. Each command sets fields of MainFields
 * (para_REPEAT, show_LEVEL, sentence_MODE, subtitle_ON), the checks on its menu items, the text
 * box content and the view through ViewSwitch::net_setREAL. The follow-along engine reads those
 * fields on its ticks. The paragraph-alone display and the whole-text-with-sentence display go
 * through menu_repeat_para_Click first. Every refusal shows a message box before anything is
 * changed.
 */
#include "main/follow/display_modes.h"

#include "main/follow/position_display.h"
#include "main/follow/sync_text_commands.h"
#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "platform/dialogs.h"
#include "platform/player.h"
#include "platform/widgets/rich_text_box.h"

#include <QAction>
#include <QLabel>

DisplayModes::DisplayModes(MainContext& m, ViewSwitch& view, SyncTexts& syncTexts, PositionDisplay& display)
    : m_(m), view_(view), syncTexts_(syncTexts), display_(display)
{
}

bool DisplayModes::refuse(const char* message)
{
    m_.dialogs.messageBox(QString::fromUtf8(message));
    return false;
}

void DisplayModes::setLabelSize(int points)
{
    // Only the point size changes; the label keeps its other font settings.
    QFont font = m_.ui.Label_english->font();
    font.setPointSize(points);
    m_.ui.Label_english->setFont(font);
}

void DisplayModes::checkDisplayItem(QAction* item)
{
    const MainMenus& menus = m_.ui.menus;
    // When `item` is one of these four, exactly that one ends up checked; otherwise all four are
    // unchecked.
    for (QAction* a : {menus.menu_show_alltxt, menus.menu_show_para, menus.menu_show_sentence,
                       menus.menu_show_alltxt_and_sentance})
        a->setChecked(a == item);
}

// Repeat.

void DisplayModes::menu_repeat_all_Click()
{
    MainFields& f = m_.f;
    const MainMenus& menus = m_.ui.menus;
    // With para_REPEAT off, the engine's mode-10 routine falls through to looping the whole clip.
    f.para_REPEAT = false;
    m_.player.setPosition(0);
    // Only mode 10 puts the whole text back into the box.
    if (m_.g.play_mod == 10)
        m_.ui.rtfTEXT->setText(f.whole_TEXT);
    menus.menu_repeat_all->setChecked(true);
    menus.menu_repeat_para->setChecked(false);
    f.show_LEVEL = 0;
    menus.menu_show_alltxt->setChecked(true);
    menus.menu_show_para->setChecked(false);
    menus.menu_show_sentence->setChecked(false);
    f.subtitle_ON = false;
    view_.net_setREAL(0);
}

void DisplayModes::menu_repeat_para_Click()
{
    MainFields& f = m_.f;
    const MainMenus& menus = m_.ui.menus;
    if (f.para_NUM <= 1) {
        refuse("无分段！");
        return;
    }
    // A warning only: without sync times the engine goes on repeating the whole clip.
    if (f.para_SYNC == 0)
        m_.dialogs.messageBox(QStringLiteral("canNOT_PARAread"));
    // Paragraph 1 starts from its first pass: para_NOW and para_COUNTER are both 1, the text
    // marker is moved to paragraph 1, and play starts at 0.
    f.para_REPEAT = true;
    f.para_NOW = 1;
    f.para_COUNTER = 1;
    display_.GOTO_txtPOSTION(1);
    m_.player.setPosition(0);
    m_.player.play();
    menus.menu_repeat_all->setChecked(false);
    menus.menu_repeat_para->setChecked(true);
    // The box switches to paragraph 1's own text only for a paragraph-level display of a text_KIND
    // 2 text.
    if (f.show_LEVEL == 1 && f.text_KIND == 2)
        m_.ui.rtfTEXT->setText(f.para_TEXT[1]);
    f.subtitle_ON = false;
}

void DisplayModes::repeatCount(int times)
{
    const MainMenus& menus = m_.ui.menus;
    // The engine compares para_COUNTER against para_TIMES. With 3, the counter goes 1, 2, 3 on the
    // repeats, and the paragraph moves on when it reaches 4, so each paragraph plays three times.
    const std::pair<QAction*, int> items[] = {{menus.menu_repeat_para_count_2, 2},
                                              {menus.menu_repeat_para_count_3, 3},
                                              {menus.menu_repeat_para_count_5, 5},
                                              {menus.menu_repeat_para_count_8, 8}};
    for (const auto& [item, count] : items)
        item->setChecked(count == times);
    m_.f.para_TIMES = static_cast<qint16>(times);
}

// Display.

void DisplayModes::menu_show_alltxt_Click()
{
    MainFields& f = m_.f;
    // The whole text is shown only in mode 10, and only when a text is loaded (text_KIND nonzero).
    if (m_.g.play_mod != 10) {
        refuse("当前播放模式不支持该操作！");
        return;
    }
    if (f.text_KIND == 0) {
        refuse("无文本可以显示！");
        return;
    }
    f.show_LEVEL = 0;
    m_.ui.rtfTEXT->setText(f.whole_TEXT);
    checkDisplayItem(m_.ui.menus.menu_show_alltxt);
    f.subtitle_ON = false;
    f.sentence_MODE = false;
    view_.net_setREAL(0);
}

void DisplayModes::menu_show_alltxt_and_sentance_Click()
{
    MainFields& f = m_.f;
    // The checks run in this order: a text_KIND 2 text with sync times, then mode 10, then more
    // than one paragraph.
    if (f.text_KIND != 2 || f.para_SYNC != 1) {
        refuse("当前参数不支持该操作！");
        return;
    }
    if (m_.g.play_mod != 10) {
        refuse("当前播放模式不支持该操作！");
        return;
    }
    if (f.para_NUM <= 1) {
        refuse("无分段！");
        return;
    }
    // The view change and label size below run whether or not the repeat took.
    menu_repeat_para_Click();
    if (f.para_REPEAT) {
        checkDisplayItem(m_.ui.menus.menu_show_alltxt_and_sentance);
        f.show_LEVEL = 1;
        m_.ui.rtfTEXT->setText(f.whole_TEXT);
        // Paragraph 1 is split into sentences for the label, because menu_repeat_para_Click has
        // just set para_NOW to 1.
        syncTexts_.net_para_div_sentence(1);
        f.sentence_MODE = true;
    }
    view_.net_setREAL(6);
    // The label size comes from label_SIZE here, while the sentence display uses a fixed 13
    // points.
    setLabelSize(m_.g.label_SIZE);
    f.subtitle_ON = false;
}

// The paragraph and the sentence display show the current paragraph alone, with paragraph
// repeat on: false, after the refusal, outside mode 10 or for a text of one paragraph;
// otherwise the repeat is asked for and the display shown when it took.
bool DisplayModes::showParagraphAlone(QAction* item)
{
    MainFields& f = m_.f;
    if (m_.g.play_mod != 10) {
        refuse("当前播放模式不支持该操作！");
        return false;
    }
    if (f.para_NUM <= 1) {
        refuse("无分段！");
        return false;
    }
    menu_repeat_para_Click();
    if (!f.para_REPEAT)
        return true;
    checkDisplayItem(item);
    f.show_LEVEL = 1;
    // para_NOW was just set to 1 by menu_repeat_para_Click.
    m_.ui.rtfTEXT->setText(f.para_TEXT[f.para_NOW]);
    if (f.text_KIND == 2)
        syncTexts_.net_para_div_sentence(1);
    return true;
}

void DisplayModes::menu_show_para_Click()
{
    MainFields& f = m_.f;
    if (!showParagraphAlone(m_.ui.menus.menu_show_para))
        return;
    if (f.para_REPEAT)
        f.sentence_MODE = false;
    f.subtitle_ON = false;
    view_.net_setREAL(0);
}

void DisplayModes::menu_show_sentence_Click()
{
    MainFields& f = m_.f;
    if (!showParagraphAlone(m_.ui.menus.menu_show_sentence))
        return;
    // sentence_MODE turns on only for a text_KIND 2 text; the view and the 13-point label change
    // in every case.
    if (f.para_REPEAT && f.text_KIND == 2)
        f.sentence_MODE = true;
    view_.net_setREAL(6);
    setLabelSize(13);
    f.subtitle_ON = false;
}

void DisplayModes::show_whole_subtitle()
{
    MainFields& f = m_.f;
    if (f.whole_TEXT.isEmpty()) {
        refuse("没有对应的文本文件！");
        return;
    }
    const qint64 length = m_.player.length();
    if (length == 0) {
        refuse("音频文件还没有播放！");
        return;
    }
    // The length is capped at the qint32 maximum before narrowing, so a very long clip cannot
    // wrap.
    if (syncTexts_.net_para_all_text(static_cast<qint32>(std::min<qint64>(length, 2147483647)))) {
        const MainMenus& menus = m_.ui.menus;
        // Only three display items are unchecked. With subtitle_ON set, the engine shows sentences
        // from sentence_LIST and loops the whole clip.
        for (QAction* a : {menus.menu_show_alltxt, menus.menu_show_para, menus.menu_show_sentence})
            a->setChecked(false);
        f.subtitle_ON = true;
    } else {
        f.subtitle_ON = false;
    }
}
