/*
 * Advances the reading plan, whose state lives in Globals. restart() sets the range and counters,
 * each tick() queues the word's speakings and then its meaning's sentences, and finishWord() moves
 * on. In order, the range wraps to its start. In blocks, each block of 7 plays three times before
 * the next, and each new cycle speaks the words fewer times.
 */
#include "main/dictionary/reading_plan.h"

#include "main/dictionary/dictionary_store.h"
#include "main/program/globals.h"
#include "platform/runtime/vb_error.h"
#include "platform/runtime/vb_strings.h"
#include "platform/voice.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

ReadingPlan::ReadingPlan(Globals& g, DictionaryStore& store) : g_(g), store_(store) {}

void ReadingPlan::restart()
{
    g_.word_STEP = 1;
    // plan_START 40 with 60 entries gives plan_END 60, not 88.
    g_.plan_END = static_cast<qint16>(std::min<int>(g_.plan_START + kPlanWords - 1, store_.mdic_NUM));
    g_.plan_NOW = g_.plan_START;
    g_.sent_NOW = 1;
    g_.word_DONE = false;
    g_.sent_DONE = false;
    // In blocks, the 49-entry range becomes the cycle and the plan its first block: cycle 10..58
    // gives plan 10..16.
    if (g_.plan_KIND == 0)
        return;
    g_.cycle_TIMES = g_.word_TIMES;
    g_.cycle_START = g_.plan_START;
    g_.cycle_END = g_.plan_END;
    g_.plan_END = static_cast<qint16>(std::min<int>(g_.plan_START + kBlockWords - 1, g_.cycle_END));
    g_.block_PASS = 1;
}

std::optional<qint16> ReadingPlan::wordTimesIn(const QString& text)
{
    // Only an optionally signed digit run with blanks around it passes. toShort then rejects
    // values past 16 bits, and the rest are clamped: "40" gives 12, "1" gives 3.
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    if (!wholeNumber.match(text).hasMatch())
        return std::nullopt;
    bool fits = false;
    const short n = text.trimmed().toShort(&fits);
    if (!fits)
        return std::nullopt;
    return std::clamp<qint16>(n, kFewestTimes, kMostTimes);
}

qint16 ReadingPlan::nextCycleTimes(qint16 cycleTimes, qint16 wordTimes)
{
    // Rounds cycleTimes times 0.618: 12, 7, 4, 2, 1. Once it reaches 1 or less, it returns to
    // wordTimes.
    if (cycleTimes > 1)
        return static_cast<qint16>(std::floor(cycleTimes * 0.618 + 0.5));
    return wordTimes;
}

void ReadingPlan::tick(bool paused, IVoice* voice, PlanDisplay& display)
{
    if (paused || g_.dic_MODE != 2 || g_.play_mod != 5 || store_.mdic_NUM <= 0)
        return;
    if (!voice)
        vb::raise(91);
    // Each tick waits for the voice to finish what the last tick queued.
    if (voice->runningState() != kVoiceDone)
        return;
    if (g_.plan_NOW < 1 || g_.plan_NOW > DictionaryStore::kMainSlots)
        vb::raise(vb::kSubscriptOutOfRange);
    const dic_ENTRY& entry = store_.mdic_LIST[g_.plan_NOW];
    const QString& w = entry.word;

    // A word's first tick fills the boxes and, when meanings are read, cuts the box's own text
    // into sentences so that the selections below match it.
    if (g_.word_STEP == 1) {
        display.showPlanWord(w, entry.meaning, store_.dic_find_in_list(w, 1));
        if (g_.read_MEANING == 1)
            g_.sent_LIST = DictionaryStore::dic_cut_words(display.meaningText(), g_.sent_NUM);
    }

    if (!g_.word_DONE) {
        // A word of spaces only is shown, and still uses up its speakings.
        if (!vb::trimSpaces(w).isEmpty())
            voice->speak(w);
        ++g_.word_STEP;
        // With 3 speakings, word_STEP reaches 4 after the third and the word is done; that same
        // tick may also start its meaning.
        const qint16 times = g_.plan_KIND == 0 ? g_.word_TIMES : g_.cycle_TIMES;
        if (g_.word_STEP > times)
            g_.word_DONE = true;
    }

    if (g_.read_MEANING == 1 && g_.word_DONE && !g_.sent_DONE) {
        // An empty sentence uses up a tick unspoken; with sent_NUM 0 the meaning is done at once.
        if (g_.sent_NOW <= g_.sent_NUM) {
            const int k = g_.sent_NOW;
            if (!g_.sent_LIST.text[k].isEmpty()) {
                voice->speak(g_.sent_LIST.text[k]);
                display.selectMeaning(g_.sent_LIST.start[k], g_.sent_LIST.length[k]);
            }
            ++g_.sent_NOW;
            if (g_.sent_NOW > g_.sent_NUM)
                g_.sent_DONE = true;
        } else {
            g_.sent_DONE = true;
        }
    }

    if (g_.word_DONE && (g_.sent_DONE || g_.read_MEANING == 0))
        finishWord();
}

void ReadingPlan::finishWord()
{
    g_.word_STEP = 1;
    ++g_.plan_NOW;
    g_.word_DONE = false;
    g_.sent_DONE = false;
    g_.sent_NOW = 1;
    if (g_.plan_NOW <= g_.plan_END)
        return;
    if (g_.plan_KIND == 0) {
        g_.plan_NOW = g_.plan_START;
        return;
    }
    ++g_.block_PASS;
    if (g_.block_PASS <= kBlockPasses) {
        g_.plan_NOW = g_.plan_START;
        return;
    }
    g_.block_PASS = 1;
    g_.plan_START = static_cast<qint16>(g_.plan_START + kBlockWords);
    // Past cycle_END, the cycle starts over from cycle_START at fewer speakings: cycle 1..49 wraps
    // after block 43..49.
    if (g_.plan_START > g_.cycle_END) {
        g_.plan_START = g_.cycle_START;
        g_.cycle_TIMES = nextCycleTimes(g_.cycle_TIMES, g_.word_TIMES);
    }
    g_.plan_END = static_cast<qint16>(std::min<int>(g_.plan_START + kBlockWords - 1, g_.cycle_END));
    g_.plan_NOW = g_.plan_START;
}
