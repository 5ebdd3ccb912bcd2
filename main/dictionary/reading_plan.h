#pragma once
// The dictionary window's reading plan: 49 entries of the own dictionary read aloud over
// and over, either in order or in blocks of 7 words, each block three times, with fewer
// speakings of each word in every further cycle. Its values are program-wide (Globals);
// the window starts it and its 2-second timer calls tick().

#include <QString>
#include <optional>

class DictionaryStore;
class IVoice;
struct Globals;

// The dictionary window's boxes as the plan fills them.
class PlanDisplay {
public:
    virtual ~PlanDisplay() = default;
    // The English box, the meaning box and the box of word list 1's meaning.
    virtual void showPlanWord(const QString& word, const QString& meaning, const QString& listMeaning) = 0;
    // The meaning box's text as the box holds it; sentence positions count in it.
    virtual QString meaningText() const = 0;
    virtual void selectMeaning(int start, int length) = 0;
};

class ReadingPlan {
public:
    static constexpr int kPlanWords = 49;
    static constexpr int kBlockWords = 7;
    static constexpr int kBlockPasses = 3;

    ReadingPlan(Globals& g, DictionaryStore& store);

    // The plan anew from plan_START: 49 entries cut at the dictionary's end, the first word
    // from its first speaking; in blocks, the cycle's first block at word_TIMES speakings.
    void restart();

    // One step of the plan. Nothing happens while `paused`, outside reading (dic_MODE 2,
    // play_mod 5), with an empty dictionary or while the voice still speaks; otherwise it
    // shows a word coming up, queues one speaking of it or one sentence of its meaning, and
    // moves on when the word is done. A missing voice is run-time error 91.
    void tick(bool paused, IVoice* voice, PlanDisplay& display);

    // Speakings of each word in the next cycle of the block plan.
    static qint16 nextCycleTimes(qint16 cycleTimes, qint16 wordTimes);

    // The speakings of each word that the settings' repeat box holds: a whole number of
    // 16 bits (blanks around it allowed), brought into 3..12; none for any other text.
    static std::optional<qint16> wordTimesIn(const QString& text);
    static constexpr qint16 kFewestTimes = 3;
    static constexpr qint16 kMostTimes = 12;

private:
    void finishWord();

    Globals& g_;
    DictionaryStore& store_;
};
