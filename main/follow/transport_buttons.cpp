/*
 * Carries the transport row's clicks to the player, the two readers or the lesson's tables.
 * Previous and next both go through step, which on the mark face writes vorezu marks and on the
 * record face asks stepOf what play_mod steps through, wrapping the position with
 * transport::wrapped. A file or list step changes the player's source and the caption; a paragraph
 * step seeks within the clip and moves the position label. The face switch leaves paraBTN_ON to
 * the Transport, so the breakpoint buttons' permission outlives a toggle.
 */
#include "main/follow/transport_buttons.h"

#include "main/follow/bar_layout.h"
#include "main/follow/position_display.h"
#include "main/follow/sync_text_commands.h"
#include "main/follow/transport.h"
#include "main/follow/transport_steps.h"
#include "main/follow/vorezu_face.h"
#include "main/follow/vorezu_marks.h"
#include "main/layout/view_switch.h"
#include "main/program/context.h"
#include "main/program/playing_row.h"
#include "main/reading/speech.h"
#include "platform/player.h"
#include "platform/voice.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/rich_text_box.h"
#include "platform/widgets/twips.h"
#include "shared/error_reporter.h"
#include "shared/list_entry.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

using transport::Step;

TransportButtons::TransportButtons(MainContext& m, Speech& speech, ViewSwitch& view, Transport& transport,
                                   SyncTexts& syncTexts, PositionDisplay& display)
    : m_(m), speech_(speech), view_(view), transport_(transport), syncTexts_(syncTexts), display_(display)
{
}

// Sets the buttons only; paraBTN_ON is left as it is, so the permission the openers gave survives
// a visit to the mark face.
void TransportButtons::enableFourButtons(bool on)
{
    const MainControls& ui = m_.ui;
    for (QToolButton* b : {ui.Cmd_savepara, ui.Cmd_deletepara, ui.Cmd_insertpara, ui.Cmd_setpara})
        b->setEnabled(on);
}

void TransportButtons::cmd_waveTOOL_Click()
{
    // waveTOOL_mode values other than 0 and 1 leave the face as it is.
    if (m_.f.waveTOOL_mode == 0) {
        transport_.showMarkFace();
        enableFourButtons(true);
    } else if (m_.f.waveTOOL_mode == 1) {
        transport_.showRecordFace();
        if (!m_.f.paraBTN_ON)
            enableFourButtons(false);
    }
}

void TransportButtons::menu_duandian_Click()
{
    transport_.showRecordFace();
    // Setting paraBTN_ON along with the buttons keeps them enabled across later face toggles.
    transport_.setBreakpointButtons(true);
}

void TransportButtons::Cmd_replay_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        Globals& g = m_.g;
        // Modes in neither group, such as 11, 16, 17 or a negative play_mod, make resume and stop
        // do nothing; the reading modes also need tts_OK.
        if (transport::isAudioMode(g.play_mod)) {
            g.wave_PAUSE = false;
            m_.player.play();
        } else if (transport::isSpeechMode(g.play_mod) && g.tts_OK) {
            g.tts_PAUSE = false;
            speech_.english().resume();
            speech_.chinese().resume();
        }
    });
}

void TransportButtons::Cmd_stopread_Click()
{
    m_.reporter.guarded(1, QString(), [this] {
        Globals& g = m_.g;
        if (transport::isAudioMode(g.play_mod)) {
            g.wave_PAUSE = true;
            m_.player.stop();
            // The position label goes back to the bar's left end.
            twips::setLeft(*m_.ui.Label1, bar::kLeft);
        } else if (transport::isSpeechMode(g.play_mod) && g.tts_OK) {
            g.tts_PAUSE = true;
            speech_.english().pause();
            speech_.chinese().pause();
            setPicture(m_.ui.cmd_web, picture::MouthRest);
        }
    });
}

void TransportButtons::nextListEntry()
{
    m_.reporter.guarded(1, QString(), [this] { listStep(+1); });
}

void TransportButtons::step(int d)
{
    m_.reporter.guarded(1, QString(), [&] {
        if (m_.f.waveTOOL_mode == 1) {
            markFace(d);
            return;
        }
        // Only the record face (mode 0) steps; any other mode does nothing.
        if (m_.f.waveTOOL_mode != 0)
            return;
        Globals& g = m_.g;
        switch (transport::stepOf(g.play_mod)) {
        case Step::EnCnRecord:
            g.en_cn_STEP = 1;
            // Example: en_cn_NOW 5 of en_cn_NUM 5 goes to 1 on next, and 1 goes to 5 on previous.
            g.en_cn_NOW = transport::wrapped(g.en_cn_NOW, d, g.en_cn_NUM);
            break;
        case Step::VoiceSkip: speech_.english().skipSentences(transport::sentenceSkip(d)); break;
        case Step::ReadItem:
            g.read_STEP = 1;
            g.read_NOW = transport::wrapped(g.read_NOW, d, g.read_NUM);
            break;
        case Step::Paragraph: paragraphStep(d); break;
        case Step::File: fileStep(d); break;
        case Step::ListEntry: listStep(d); break;
        case Step::Nothing: break;
        }
    });
}

// Next writes the start-point mark, previous the section mark from A to B.
void TransportButtons::markFace(int d)
{
    const MainFields& f = m_.f;
    if (!inVorezuMode(m_) || !textBoxShown(m_))
        return;
    // para_NUM 3 is taken as both the start and the end point being set; otherwise nothing is
    // written.
    if (f.para_NUM != 3) {
        m_.dialogs.messageBox(QStringLiteral("  请先设置开始点和结束点"));
        return;
    }
    writeMark(*m_.ui.rtfTEXT,
              d > 0 ? vorezu::pointMark(f.vorezu_START) : vorezu::sectionMark(f.vorezu_START, f.vorezu_END));
}

void TransportButtons::paragraphStep(int d)
{
    MainFields& f = m_.f;
    // Steps only while paragraphs repeat and the clip has sync points.
    if (!f.para_REPEAT || f.para_SYNC != 1)
        return;
    f.para_NOW = transport::wrapped(f.para_NOW, d, bar::paragraphCount(f.para_NUM));
    // The new paragraph's counter starts again from 1, the label moves to its segment and the
    // player seeks to its start.
    f.para_COUNTER = 1;
    twips::setLeft(*m_.ui.Label1, bar::kLeft + f.bar_SEGMENT[f.para_NOW].x);
    m_.player.setPosition(f.para_POINT[f.para_NOW]);
    syncTexts_.showParagraph(f.para_NOW);
    // Only play_mod 10 moves the text position; play_mod 18 steps here too but without it.
    if (m_.g.play_mod == 10)
        display_.GOTO_txtPOSTION(f.para_NOW);
}

void TransportButtons::fileStep(int d)
{
    Globals& g = m_.g;
    g.song_NOW = transport::wrapped(g.song_NOW, d, g.song_NUM);
    // The index is clamped to slots 1..500, while song_NOW itself is stored as wrapped.
    const QString file = g.song_LIST[std::clamp<int>(g.song_NOW, 1, 500)];
    m_.player.stop();
    m_.player.setSource(file);
    m_.player.play();
    // The box is emptied first, so a clip without a sync text shows nothing of the previous file.
    m_.ui.rtfTEXT->setText(QString());
    // The list moves on whatever the text says; its two results are not kept.
    qint16 sync = 0, kind = 0;
    syncTexts_.net_open_para_txt_file(SyncTexts::syncTextOf(file), sync, kind);
    m_.setCaption(g.app_TITLE + QStringLiteral("    ") + file);
    if (!m_.f.web_VIEW)
        view_.check_webTXT(1);
}

void TransportButtons::listStep(int d)
{
    Globals& g = m_.g;
    g.song_NOW = transport::wrapped(g.song_NOW, d, g.song_NUM);
    const QString entry = g.song_LIST[std::clamp<int>(g.song_NOW, 1, 500)];
    m_.player.stop();
    m_.player.setSource(net_getsongADDRESS(entry));
    m_.player.play();
    const QString name = NET_GETSONGtipsNAME(entry);
    m_.ui.text_song->setEditText(net_getsongSEARCHtxt(name));
    m_.setCaption(g.app_TITLE + QStringLiteral("    ") + name);
    // stall_TICKS starts over for the new entry.
    m_.f.stall_TICKS = 0;
    selectPlayingRow(m_);
}
