#pragma once
// The rules of the dictation window's two quizzes over word list 1: the word plan they
// share, the deal of a spelling question with hidden letters, and the multiple-choice
// question with three wrong answers drawn from the plan.

#include "main/dictionary/dictionary_types.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class IRandom;

// Entries quiz_START..quiz_END of the word list, and the entry asked now.
struct QuizPlan {
    static constexpr int kPlanWords = 49;

    qint16 quiz_START = 1;
    qint16 quiz_END = kPlanWords;
    qint16 quiz_NOW = 0;

    // The next entry, the plan's start after its end.
    void advance();
    // A new plan of 49 entries from `start` (1..wlistNum), cut at wlistNum; the current
    // entry becomes the plan's end, so the next question asks its start. False, with the
    // plan unchanged, for a start outside 1..wlistNum.
    bool setStart(int start, qint16 wlistNum);
    // Fewer than 6 entries: too few for a multiple-choice quiz.
    bool tooSmallForChoices() const { return quiz_END - quiz_START < 5; }
};

// The word list's entry n; an empty entry for a number outside the list's slots.
const dic_ENTRY& quizEntry(const std::vector<dic_ENTRY>& list, int n);

constexpr int kLetterBoxes = 15;

struct SpellingDeal {
    bool dealt = false;  // false: no entry of the plan has a word of 15 letters or fewer
    QString word;
    QString meaning;
    qint16 word_LEN = 0;
    std::array<bool, kLetterBoxes + 1> miss_MARK{};  // positions 1..15; set = hidden
    int focusBox = 0;                                 // 0-based box that takes the first letter
};

// Deals entry plan.quiz_NOW, passing on to the next entries of the plan while the word
// has more than 15 letters; every plan entry is tried at most once, after which quiz_NOW
// is back where it was. `missNum` letters are hidden (all of a word that has no more).
SpellingDeal dealSpelling(QuizPlan& plan, const std::vector<dic_ENTRY>& list, int missNum, IRandom& random);

// The learner's letters against the word, without case.
bool spellingIsRight(const QString& answer, const QString& word);

// 0: the English word is asked and Chinese meanings are offered; 1: the other way round.
struct WordChoiceQuestion {
    QString question;
    std::array<QString, 4> answers;
    std::array<int, 4> entries{};  // the entry behind each answer
    qint16 choice_RIGHT = 0;       // the button with the right answer
};

// The question for entry plan.quiz_NOW with the right answer on a random button and
// three different other entries of the plan (never its last entry) on the others; none
// when the plan has fewer than three such entries.
std::optional<WordChoiceQuestion> buildChoiceQuestion(const QuizPlan& plan, const std::vector<dic_ENTRY>& list,
                                                  int mode, IRandom& random);
