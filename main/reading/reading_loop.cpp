/*
 * Runs the item-reading plans off Timer5. Each tick dispatches on play_mod to one plan's step.
 * Plans 0, 3 and 4 share sharedStep, which checks that the plan may run, waits for both voices to
 * be idle, finds an item with something to show, shows it at its first speaking, speaks it, and
 * moves NOW and STEP on. The make* methods fill the four show and read texts in Globals from the
 * plan's table through the shared filters. The mixed plan (6) has its own step, because it speaks
 * a unit in one language and shows it in the English label only.
 */
#include "main/reading/reading_loop.h"

#include "main/dictionary/dictionary_store.h"
#include "main/program/context.h"
#include "main/reading/item_texts.h"
#include "main/reading/label_fit.h"
#include "main/reading/label_font_sizes.h"
#include "main/reading/reading_counters.h"
#include "main/reading/reading_state.h"
#include "main/reading/reading_text.h"
#include "main/reading/speech.h"
#include "platform/runtime/vb_error.h"
#include "platform/widgets/history_combo_box.h"
#include "platform/widgets/rich_text_box.h"
#include "shared/error_reporter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <algorithm>

namespace {

constexpr qint16 kMinReadTimes = 1;
constexpr qint16 kMaxReadTimes = 10;

// A size that the font routine leaves unset keeps the label's current font.
void setPointSize(QLabel* label, const std::optional<int>& points)
{
    if (!points)
        return;
    QFont font = label->font();
    font.setPointSize(*points);
    label->setFont(font);
}

// Moves the builder's four texts into the globals that sharedStep and showItem read.
void take(Globals& g, ItemTexts texts)
{
    g.en_SHOWtxt = std::move(texts.en_SHOWtxt);
    g.cn_SHOWtxt = std::move(texts.cn_SHOWtxt);
    g.en_READtxt = std::move(texts.en_READtxt);
    g.cn_READtxt = std::move(texts.cn_READtxt);
}

}  // namespace

ReadingLoop::ReadingLoop(MainContext& m, ReadingState& st, Speech& speech, DictionaryStore& dictionary)
    : m_(m), st_(st), speech_(speech), dictionary_(dictionary)
{
}

void ReadingLoop::Timer5_Timer()
{
    // A step can open a message box (a word list that cannot be loaded); the ticks that
    // arrive while it is open must neither stack boxes nor speak behind it.
    if (stepping_)
        return;
    // The flag is cleared on every way out, including when a step throws.
    const QScopedValueRollback<bool> running(stepping_, true);
    switch (m_.g.play_mod) {
    case 0: readTOKEN_0(); break;
    case 3: readTOKEN_3(); break;
    case 4: readTOKEN_4(); break;
    case 6: readTOKEN_6(); break;
    default: break;
    }
}

void ReadingLoop::readTOKEN_0()
{
    Globals& g = m_.g;
    // Records need no text in the box and are not gated on tts_OK; their Chinese reading text is
    // spoken as well.
    sharedStep({0, g.en_cn_NOW, g.en_cn_STEP, g.en_cn_NUM, false, false, true,
                [this](qint16 k) { makeEnCnTexts(k); }, "  位于play_mod_0"});
}

void ReadingLoop::readTOKEN_3()
{
    Globals& g = m_.g;
    // Questions need the box's text and a working engine, and only their English is spoken.
    sharedStep({3, g.read_NOW, g.read_STEP, g.read_NUM, true, true, false,
                [this](qint16 k) { makeChoiceTexts(k); }, "  位于timer3_timer"});
}

void ReadingLoop::readTOKEN_4()
{
    Globals& g = m_.g;
    // Sentences need the box's text; their Chinese is spoken too.
    sharedStep({4, g.read_NOW, g.read_STEP, g.read_NUM, true, false, true,
                [this](qint16 k) { makeSentenceTexts(k); }, "  位于timer3_timer"});
}

bool ReadingLoop::readersIdle() const
{
    return speech_.english().runningState() == kVoiceDone &&
           speech_.chinese().runningState() == kVoiceDone;
}

void ReadingLoop::sharedStep(const Plan& plan)
{
    Globals& g = m_.g;
    try {
        // The plan steps are public, so the mode is checked here as well as in the tick. A paused
        // plan or an empty table does nothing.
        if (g.play_mod != plan.play_mod || g.tts_PAUSE || plan.num < 1)
            return;
        if (plan.needsText && m_.ui.rtfTEXT->textLength() == 0)
            return;
        if (plan.needsSpeech && !g.tts_OK)
            return;
        // While a voice is still speaking the tick passes unused; the item waits for a later tick
        // rather than being queued.
        if (!readersIdle())
            return;

        // Items with nothing to show are passed over; after one pass round the table
        // nothing is spoken this tick.
        const bool found = find_usable_item(plan.now, plan.num, [&](qint16 k) {
            // Texts are made only at an item's first speaking; the later speakings reuse the
            // globals already filled.
            if (plan.step == 1)
                plan.makeTexts(k);
            if (g.en_SHOWtxt.isEmpty() && g.cn_SHOWtxt.isEmpty()) {
                // STEP goes back to 1 so that the next item tried gets its texts made.
                plan.step = 1;
                return false;
            }
            return true;
        });
        if (!found)
            return;

        if (plan.step == 1)
            showItem();
        if (!reading_text::trimSpaces(g.en_READtxt).isEmpty())
            speech_.english().speak(g.en_READtxt, kSpeakAsync);
        if (plan.speaksChinese && g.tts_CNok && g.tts_CNread && !reading_text::trimSpaces(g.cn_READtxt).isEmpty())
            speech_.chinese().speak(g.cn_READtxt, kSpeakAsync);
        // With read_times 2 and num 3: item 1 goes from step 1 to step 2. At its next speaking
        // step 3 exceeds 2, so STEP becomes 1 and NOW 2. After item 3's second speaking NOW wraps
        // to 1.
        advance_after_speaking(plan.now, plan.step, plan.num, g.read_times);
    } catch (const vb::VbError& e) {
        // A runtime error is reported with the plan's context text and ends only this step.
        m_.reporter.report(0, e, QString::fromUtf8(plan.context));
    }
}

// The band's labels reach a little into the address row, which hides their foot.
int ReadingLoop::visibleHeight(const QLabel* label) const
{
    // For example, a label at y 400 and 60 high, with the row's top at 440, is fitted into 40.
    const int rowTop = std::min(m_.ui.ProgressBar_file->y(), m_.ui.cboAddress->y());
    return std::min(label->height(), rowTop - label->y());
}

void ReadingLoop::showItem()
{
    Globals& g = m_.g;
    const LabelFontSizes sizes = set_frmmain_fontzise(g.play_mod, 0, g.en_SHOWtxt, g.cn_SHOWtxt, g.cn_COUNT, g.read_STEP);
    // The font routine returns a Chinese count that replaces the stored one.
    g.cn_COUNT = sizes.count;
    setPointSize(m_.ui.Label_english, sizes.english);
    setPointSize(m_.ui.Label_chinese, sizes.chinese);
    m_.ui.Label_english->setText(g.en_SHOWtxt);
    m_.ui.Label_chinese->setText(g.cn_SHOWtxt);
    fitLabelText(m_.ui.Label_english, visibleHeight(m_.ui.Label_english));
    fitLabelText(m_.ui.Label_chinese, visibleHeight(m_.ui.Label_chinese));
}

void ReadingLoop::makeEnCnTexts(qint16 k)
{
    take(m_.g, make_en_cn_texts(st_.en_cn_RECORDS.at(k), st_.filters, m_.g.cn_COUNT,
                                [this](const QString& word) { return dictionary_.dic_find_in_list(word, 1); }));
}

void ReadingLoop::makeSentenceTexts(qint16 k)
{
    const read_record& r = m_.g.read_records.at(k);
    RichTextBox* box = m_.ui.rtfTEXT;
    // The sentence stays selected while it is spoken.
    box->select(r.start, r.end - r.start);
    take(m_.g, make_sentence_texts(box->selText(), st_.filters, m_.g.cn_COUNT));
}

void ReadingLoop::makeChoiceTexts(qint16 k)
{
    const ChoiceQuestion& q = st_.choice_QUESTIONS.at(k);
    RichTextBox* box = m_.ui.rtfTEXT;
    // Only the question's stem is selected and passed to the builder along with the question.
    box->select(q.start, q.stem_length);
    take(m_.g, make_choice_texts(q, box->selText(), st_.filters, m_.g.cn_COUNT));
}

void ReadingLoop::readTOKEN_6()
{
    Globals& g = m_.g;
    try {
        if (g.play_mod != 6 || m_.ui.rtfTEXT->textLength() == 0 || g.tts_PAUSE || g.read_NUM < 1)
            return;
        if (!readersIdle())
            return;

        QString reading;
        const bool found = find_usable_item(g.read_NOW, g.read_NUM, [&](qint16 k) {
            // This plan keeps the text in a local, not in the globals, so it is made again at
            // every speaking.
            reading = unit_reading_text(st_.read_UNITS.at(k), st_.filters, g.cn_COUNT);
            return !reading.isEmpty();
        });
        if (!found)
            return;

        const read_UNIT& unit = st_.read_UNITS.at(g.read_NOW);
        // Language 1 is Chinese and any other value is spoken in English. A Chinese unit is still
        // shown when tts_CNok is false, but it is not spoken.
        const bool chinese = unit.language == 1;
        if (!chinese)
            speech_.english().speak(reading, kSpeakAsync);
        else if (g.tts_CNok)
            speech_.chinese().speak(reading, kSpeakAsync);

        // Both languages are shown in the English label; a Chinese unit is shown anew at
        // each of its (single) speakings.
        const LabelFontSizes sizes = set_frmmain_fontzise(6, unit.language, reading, QString(), 0, g.read_STEP);
        setPointSize(m_.ui.Label_english, sizes.english);
        if (g.read_STEP == 1 || chinese) {
            m_.ui.Label_english->setText(reading);
            m_.ui.rtfTEXT->select(unit.start, unit.length);
        }
        fitLabelText(m_.ui.Label_english, visibleHeight(m_.ui.Label_english));

        // A Chinese unit gets one speaking and leaves STEP alone; an English unit gets read_times
        // speakings.
        if (chinese)
            advance_item(g.read_NOW, g.read_NUM);
        else
            advance_after_speaking(g.read_NOW, g.read_STEP, g.read_NUM, g.read_times);
    } catch (const vb::VbError& e) {
        m_.reporter.report(0, e, QStringLiteral("  位于timer4_timer"));
    }
}

void ReadingLoop::UpDown_r_UpClick()
{
    Globals& g = m_.g;
    // read_times stays within 1 to 10, and the box shows the clamped value.
    g.read_times = std::min<qint16>(kMaxReadTimes, g.read_times + 1);
    m_.ui.Text_r->setText(QString::number(g.read_times));
}

void ReadingLoop::UpDown_r_DownClick()
{
    Globals& g = m_.g;
    g.read_times = std::max<qint16>(kMinReadTimes, g.read_times - 1);
    m_.ui.Text_r->setText(QString::number(g.read_times));
}
