/*
 * Runs the follow-along tick. Each tick Timer1_Timer reads the play mode and hands over to one
 * routine per mode; every routine works on the shared MainFields and Globals and drives the player
 * directly. Before that, in modes 10 and 18, it asks PositionDisplay to lay the bar out while
 * end_MARK is unset. Paragraph repeat walks para_POINT with para_NOW and para_COUNTER, and A-B
 * repeat uses ab_START, ab_END and the same counter. A VbError thrown anywhere in a tick is
 * swallowed.
 */
#include "main/follow/follow_engine.h"

#include "main/follow/bar_layout.h"
#include "main/follow/position_display.h"
#include "main/follow/sync_text_commands.h"
#include "main/program/context.h"
#include "platform/player.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/rich_text_box.h"

#include <QLabel>
#include <algorithm>

namespace {

// Modes 12, 13 and 18 act only on clips longer than this.
constexpr qint64 kLongClip = 10000;
// Mode 18 loops the whole clip this far before its end.
constexpr qint64 kVorezuLoopMargin = 600;

}  // namespace

FollowEngine::FollowEngine(MainContext& m, SyncTexts& syncTexts, PositionDisplay& display)
    : m_(m), syncTexts_(syncTexts), display_(display)
{
}

void FollowEngine::restart()
{
    m_.player.setPosition(1);
    m_.player.play();
}

void FollowEngine::showSentence(const QString& text)
{
    if (m_.ui.Label_english->text() != text)
        m_.ui.Label_english->setText(text);
}

void FollowEngine::Timer1_Timer()
{
    try {
        // A pause skips the whole tick, the bar layout included.
        if (m_.g.wave_PAUSE)
            return;
        const qint16 mode = m_.g.play_mod;
        if ((mode == 10 || mode == 18) && !m_.f.end_MARK) {
            const qint64 length = m_.player.length();
            // A length not yet read (0), or one within the end margin, is not laid out.
            if (length > bar::kEndMargin)
                display_.layOutBar(length);
        }
        switch (mode) {
        case 10: oneFile(); break;
        case 18: vorezuLesson(); break;
        case 13: fileList(); break;
        case 12: listEntry(); break;
        default: break;
        }
    } catch (const vb::VbError&) {
    }
}

void FollowEngine::oneFile()
{
    MainFields& f = m_.f;
    const qint64 length = m_.player.length();
    // A clip whose length the player has not read yet is left alone.
    if (length <= 0)
        return;
    qint64 p = m_.player.position();
    if (f.subtitle_ON) {
        // In subtitle mode the clip loops from 0 at the end margin, and the position is read again
        // before the sentence is looked up. Paragraph handling is skipped.
        if (p >= length - bar::kEndMargin) {
            m_.player.setPosition(0);
            m_.player.play();
            p = m_.player.position();
        }
        if (const auto j = bar::sentenceAt(f.sentence_LIST, 199, p))
            showSentence(f.sentence_LIST[*j].text);
        return;
    }
    if (f.para_REPEAT) {
        // para_NOW is clamped to 1..30 before it indexes para_SENTENCE and para_POINT.
        const int now = std::clamp<int>(f.para_NOW, 1, 30);
        if (f.para_SYNC == 1 && f.sentence_MODE) {
            const para_SENTENCE_REC& s = f.para_SENTENCE[now];
            if (const auto j = bar::sentenceAt(s.start, 49, p))
                showSentence(s.text[*j]);
        }
        // para_SYNC 0 falls through to the whole-clip loop. Any other value but 1, or a table
        // under edit, ends the tick with no repeat and no loop.
        if (f.para_SYNC != 0) {
            if (f.para_SYNC != 1 || f.sync_EDIT)
                return;
            if (p < f.para_POINT[now + 1])
                return;
            // Example with para_TIMES 2: the first time the end is reached the counter becomes 2
            // and play seeks back to the same start. The second time it becomes 3, so para_NOW
            // moves on and the counter resets. Past the last paragraph, para_NOW wraps to 1.
            ++f.para_COUNTER;
            if (f.para_COUNTER > f.para_TIMES) {
                f.para_NOW = static_cast<qint16>(now + 1);
                f.para_COUNTER = 1;
                if (f.para_NOW > bar::paragraphCount(f.para_NUM))
                    f.para_NOW = 1;
                m_.player.setPosition(f.para_POINT[f.para_NOW]);
                syncTexts_.showParagraph(f.para_NOW);
            } else {
                m_.player.setPosition(f.para_POINT[now]);
            }
            // The text marker follows para_NOW both after a repeat and after a move.
            display_.GOTO_txtPOSTION(f.para_NOW);
            return;
        }
    }
    wholeClip(length, p);
}

void FollowEngine::wholeClip(qint64 length, qint64 p)
{
    MainFields& f = m_.f;
    // At the end margin the clip restarts from 0 and both paragraph counters reset.
    if (p >= length - bar::kEndMargin) {
        f.para_NOW = 1;
        f.para_COUNTER = 1;
        m_.player.setPosition(0);
        m_.player.play();
    }
    // Only a synced text_KIND 2 text is followed, and the marker stays put when no paragraph
    // contains p.
    if (f.para_SYNC == 1 && f.text_KIND == 2) {
        if (const auto k = bar::paragraphAt(f.para_POINT, f.para_NUM, p))
            display_.GOTO_txtPOSTION(*k);
    }
}

void FollowEngine::vorezuLesson()
{
    MainFields& f = m_.f;
    const qint64 length = m_.player.length();
    if (length <= kLongClip)
        return;
    const qint64 p = m_.player.position();
    // A-B repeat takes precedence. Each pass past ab_END counts, and play seeks back to ab_START
    // until para_TIMES passes are done. A-B repeat then ends, with a restart only if the position
    // is already past the end margin.
    if (f.ab_REPEAT) {
        if (p <= f.ab_END)
            return;
        ++f.para_COUNTER;
        if (f.para_COUNTER > f.para_TIMES) {
            f.para_COUNTER = 1;
            f.ab_REPEAT = false;
            if (p > length - bar::kEndMargin)
                restart();
        } else {
            m_.player.setPosition(f.ab_START);
            m_.player.play();
        }
        return;
    }
    // Unlike mode 10, both a repeat and a move seek to para_POINT[para_NOW] and call play.
    if (f.para_REPEAT && f.para_SYNC == 1 && !f.sync_EDIT) {
        const int now = std::clamp<int>(f.para_NOW, 1, 30);
        if (p < f.para_POINT[now + 1])
            return;
        ++f.para_COUNTER;
        if (f.para_COUNTER > f.para_TIMES) {
            f.para_NOW = static_cast<qint16>(now + 1);
            f.para_COUNTER = 1;
            if (f.para_NOW > bar::paragraphCount(f.para_NUM))
                f.para_NOW = 1;
        }
        m_.player.setPosition(f.para_POINT[f.para_NOW]);
        m_.player.play();
        return;
    }
    // Without any repeat the clip loops 600 ms before its end rather than at the end margin.
    if (p >= length - kVorezuLoopMargin)
        restart();
}

void FollowEngine::fileList()
{
    Globals& g = m_.g;
    const qint64 length = m_.player.length();
    // The list moves on only from a clip over 10000 ms that has reached the end margin.
    if (length <= kLongClip || m_.player.position() < length - bar::kEndMargin)
        return;
    ++g.song_NOW;
    // song_NOW wraps to 1 past song_NUM, and the index is also clamped to 1..500.
    if (g.song_NOW > g.song_NUM)
        g.song_NOW = 1;
    const QString& file = g.song_LIST[std::clamp<int>(g.song_NOW, 1, 500)];
    m_.player.setSource(file);
    m_.player.setPosition(0);
    m_.player.play();
    m_.ui.rtfTEXT->setText(QString());
    m_.setCaption(g.app_TITLE + QStringLiteral("    ") + file);
    // The list moves on whatever the text says; its two results are not kept.
    qint16 sync = 0, kind = 0;
    syncTexts_.net_open_para_txt_file(SyncTexts::syncTextOf(file), sync, kind);
}

void FollowEngine::listEntry()
{
    MainFields& f = m_.f;
    const qint64 length = m_.player.length();
    if (length > kLongClip) {
        const qint64 p = m_.player.position();
        // A long clip restarts at the end margin, or whenever the position reads 0, and the idle
        // count resets.
        if (p >= length - bar::kEndMargin || p == 0) {
            restart();
            f.idle_TICKS = 0;
        }
        return;
    }
    // A short clip counts only the ticks while it is stopped. With link_MAXDELAY 10, the tenth
    // such tick restarts it and zeroes the count.
    if (m_.player.playState() != kPlayStopped)
        return;
    ++f.idle_TICKS;
    if (f.idle_TICKS >= f.link_MAXDELAY) {
        restart();
        f.idle_TICKS = 0;
    }
}
