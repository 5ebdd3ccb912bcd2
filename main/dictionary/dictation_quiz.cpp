/*
 * Carries out the quiz rules over word list 1. QuizPlan holds the range of entries asked and wraps
 * quiz_NOW around it. dealSpelling moves quiz_NOW on to a word that fits the letter boxes, while
 * buildChoiceQuestion only reads it. Every random choice goes through drawAmong as a 0-based
 * index.
 */
#include "main/dictionary/dictation_quiz.h"

#include "platform/random.h"

#include <algorithm>

namespace {

// One of `count` choices, each equally likely, 0-based. Drawing among what is left is what
// drawing again on every repeat comes to, without the unbounded redraws.
int drawAmong(IRandom& random, int count) { return random.pick(count) - 1; }

}  // namespace

void QuizPlan::advance()
{
    // Wraps from the end, or from anywhere past it, back to the start: start 1, end 49 and now 49
    // give 1.
    if (quiz_NOW >= quiz_END)
        quiz_NOW = quiz_START;
    else
        ++quiz_NOW;
}

bool QuizPlan::setStart(int start, qint16 wlistNum)
{
    if (start < 1 || start > wlistNum)
        return false;
    quiz_START = static_cast<qint16>(start);
    quiz_END = static_cast<qint16>(std::min<int>(start + kPlanWords - 1, wlistNum));
    // Example: start 10 with wlistNum 30 gives entries 10..30 and quiz_NOW 30, so the next advance
    // asks 10.
    quiz_NOW = quiz_END;
    return true;
}

const dic_ENTRY& quizEntry(const std::vector<dic_ENTRY>& list, int n)
{
    static const dic_ENTRY empty;
    if (n < 0 || n >= static_cast<int>(list.size()))
        return empty;
    return list[static_cast<size_t>(n)];
}

SpellingDeal dealSpelling(QuizPlan& plan, const std::vector<dic_ENTRY>& list, int missNum, IRandom& random)
{
    SpellingDeal deal;
    const qint16 startedAt = plan.quiz_NOW;
    // The first entry tried may lie outside the plan; each plan entry comes once after it.
    const int tries = std::max(1, plan.quiz_END - plan.quiz_START + 1) + 1;
    // For a plan 1..49 standing on 49, the tries run 49, 1, 2, ..., 48, 49.
    for (int t = 0; t < tries; ++t) {
        if (t > 0)
            plan.advance();
        const dic_ENTRY& entry = quizEntry(list, plan.quiz_NOW);
        if (entry.word.size() <= kLetterBoxes) {
            deal.dealt = true;
            deal.word = entry.word;
            deal.meaning = entry.meaning;
            break;
        }
    }
    if (!deal.dealt) {
        // Nothing fits: quiz_NOW is put back, so a failed deal leaves the plan unmoved.
        plan.quiz_NOW = startedAt;
        return deal;
    }

    const int len = static_cast<int>(deal.word.size());
    deal.word_LEN = static_cast<qint16>(len);
    if (missNum < len) {
        for (int n = 0; n < missNum; ++n) {
            int k = drawAmong(random, len - n);  // the k-th letter not hidden yet
            for (int p = 1; p <= len; ++p) {
                // k counts down over letters still shown only: with position 2 hidden and k 2,
                // positions 1 and 3 count down and 4 is hidden.
                if (!deal.miss_MARK[p] && k-- == 0) {
                    deal.miss_MARK[p] = true;
                    break;
                }
            }
        }
        // The first hidden position, 1-based, less one; with missNum 0 nothing is hidden and the
        // search's end gives 15.
        deal.focusBox = static_cast<int>(std::find(deal.miss_MARK.begin() + 1, deal.miss_MARK.end(), true) -
                                          deal.miss_MARK.begin()) - 1;
    } else {
        for (int p = 1; p <= len; ++p)
            deal.miss_MARK[p] = true;
        deal.focusBox = 0;
    }
    return deal;
}

bool spellingIsRight(const QString& answer, const QString& word) { return answer.toLower() == word.toLower(); }

std::optional<WordChoiceQuestion> buildChoiceQuestion(const QuizPlan& plan, const std::vector<dic_ENTRY>& list, int mode,
                                                  IRandom& random)
{
    std::vector<int> candidates;
    for (int e = plan.quiz_START; e < plan.quiz_END; ++e) {
        if (e != plan.quiz_NOW)
            candidates.push_back(e);
    }
    if (candidates.size() < 3)
        return std::nullopt;

    auto side = [&](int entry, bool asked) {
        const dic_ENTRY& e = quizEntry(list, entry);
        // Mode 0 asks the word and answers with meanings; any other mode swaps the two sides.
        return (mode == 0) == asked ? e.word : e.meaning;
    };
    WordChoiceQuestion q;
    q.question = side(plan.quiz_NOW, true);
    q.choice_RIGHT = static_cast<qint16>(drawAmong(random, 4));
    q.answers[q.choice_RIGHT] = side(plan.quiz_NOW, false);
    q.entries[q.choice_RIGHT] = plan.quiz_NOW;
    // With the right answer on button 2 the wrong ones land on buttons 1, 0 and 3; with it on
    // button 0 they take 1 to 3.
    for (int k = 1; k <= 3; ++k) {
        const int drawn = drawAmong(random, static_cast<int>(candidates.size()));
        const int entry = candidates[static_cast<size_t>(drawn)];
        candidates.erase(candidates.begin() + drawn);
        // Distractor k goes on button k, except onto button 0 when k holds the right answer.
        const int button = k == q.choice_RIGHT ? 0 : k;
        q.answers[button] = side(entry, false);
        q.entries[button] = entry;
    }
    return q;
}
