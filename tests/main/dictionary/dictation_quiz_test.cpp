// The dictation quizzes' rules: the shared plan, the spelling deal with its hidden
// letters, and multiple-choice questions drawn with a seeded random source.
#include "main/dictionary/dictation_quiz.h"
#include "platform/fake/fake_clock.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

// Word list slots 1..n ("w1" / "m1", ...) and an empty end slot, as the store holds them.
std::vector<dic_ENTRY> wordList(int n, const std::function<QString(int)>& wordOf = {})
{
    // Slot 0 stays a default entry and slot n+1 is the end slot, so n=3 gives five slots, 0..4,
    // and entry k sits at index k, the way the plan numbers entries.
    std::vector<dic_ENTRY> list(static_cast<size_t>(n) + 2);
    for (int k = 1; k <= n; ++k)
        list[static_cast<size_t>(k)] = {wordOf ? wordOf(k) : QStringLiteral("w%1").arg(k), QStringLiteral("m%1").arg(k)};
    return list;
}

// A random source with `count` draws from a fixed seed.
FakeRandom seeded(int count, unsigned seed = 20260301)
{
    // A fixed seed gives the same draws on every run, so the spread of focus boxes and right
    // buttons checked below comes out the same each time.
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    FakeRandom random;
    // Clearing first leaves exactly `count` draws, all from the seeded engine.
    random.draws.clear();
    for (int k = 0; k < count; ++k)
        random.draws << uniform(engine);
    return random;
}

// Each true mark in miss_MARK is one hidden letter box, so the count is the number of hidden
// letters.
int hiddenCount(const SpellingDeal& d) { return static_cast<int>(std::count(d.miss_MARK.begin(), d.miss_MARK.end(), true)); }

TEST(QuizPlan, AdvancesAndWrapsAndGotoSetsANewPlanOf49)
{
    QuizPlan plan;
    // The default plan runs 1..49, so advancing from 49 wraps to its start, 1.
    plan.quiz_NOW = 48;
    plan.advance();
    EXPECT_EQ(plan.quiz_NOW, 49);
    plan.advance();
    EXPECT_EQ(plan.quiz_NOW, 1);

    struct Case {
        int start;
        qint16 wlistNum;
        bool set;
        qint16 end;
    };
    // Starts below 1 or above the list's size are refused; an accepted start gets a 49-entry plan
    // cut at the list's end, so 1 gives 1..49, while 90 (90+48=138) and 100 both end at 100.
    const Case cases[] = {{0, 100, false, 0}, {-3, 100, false, 0}, {101, 100, false, 0},
                          {1, 100, true, 49},  {90, 100, true, 100}, {100, 100, true, 100}};
    for (const Case& c : cases) {
        QuizPlan p;
        p.quiz_NOW = 7;
        EXPECT_EQ(p.setStart(c.start, c.wlistNum), c.set) << c.start;
        if (c.set) {
            EXPECT_EQ(p.quiz_START, c.start);
            EXPECT_EQ(p.quiz_END, c.end);
            // The next question asks the new plan's start.
            EXPECT_EQ(p.quiz_NOW, c.end);
            p.advance();
            EXPECT_EQ(p.quiz_NOW, c.start);
        } else {
            // A refused start leaves the default plan 1..49 and the current question, 7, as they
            // were.
            EXPECT_EQ(p.quiz_START, 1);
            EXPECT_EQ(p.quiz_END, 49);
            EXPECT_EQ(p.quiz_NOW, 7);
        }
    }
}

TEST(SpellingDeal, HidesExactlyTheChosenNumberOfDistinctLettersFocusOnTheFirst)
{
    const std::vector<dic_ENTRY> list = wordList(3, [](int) { return QStringLiteral("apple"); });
    FakeRandom random = seeded(3000);
    std::set<int> focusBoxes;
    for (int n = 0; n < 500; ++n) {
        QuizPlan plan;
        plan.quiz_NOW = 1;
        // The same random source serves all 500 deals, so each deal takes fresh draws.
        const SpellingDeal d = dealSpelling(plan, list, 3, random);
        ASSERT_TRUE(d.dealt);
        EXPECT_EQ(d.word_LEN, 5);
        EXPECT_EQ(hiddenCount(d), 3);
        // miss_MARK is indexed from 1 by letter position; boxes past the five letters of "apple"
        // are never hidden.
        for (int p = 6; p <= kLetterBoxes; ++p)
            EXPECT_FALSE(d.miss_MARK[p]);
        // focusBox is the zero-based index of the first hidden box: hidden boxes 2, 4 and 5 give
        // first=2 and focusBox 1, and with three of five hidden the first can be no later than box
        // 3.
        int first = 1;
        while (!d.miss_MARK[first])
            ++first;
        EXPECT_EQ(d.focusBox, first - 1);
        focusBoxes.insert(d.focusBox);
    }
    EXPECT_EQ(focusBoxes, (std::set<int>{0, 1, 2}));  // any of the first three letters may come first
}

TEST(SpellingDeal, ACountAtOrAboveTheWordsLengthHidesItAll)
{
    struct Case {
        const char* word;
        int missNum;
        int hidden;
    };
    // Counts above the length are cut to it, so "tree" with 6 hides 4; the empty word is still
    // dealt, with nothing hidden.
    const Case cases[] = {{"tree", 6, 4}, {"tree", 4, 4}, {"tree", 3, 3}, {"a", 1, 1}, {"", 1, 0}};
    for (const Case& c : cases) {
        const std::vector<dic_ENTRY> list = wordList(1, [&](int) { return QString::fromUtf8(c.word); });
        QuizPlan plan;
        plan.quiz_NOW = 1;
        FakeRandom random = seeded(10);
        const SpellingDeal d = dealSpelling(plan, list, c.missNum, random);
        EXPECT_TRUE(d.dealt) << c.word;
        EXPECT_EQ(hiddenCount(d), c.hidden) << c.word;
        // When every letter is hidden the focus is the first box; for the empty word 0 equals its
        // length, so focusBox 0 is checked there too.
        if (c.hidden == static_cast<int>(strlen(c.word)))
            EXPECT_EQ(d.focusBox, 0) << c.word;
    }
}

TEST(SpellingDeal, WordsOfMoreThan15LettersArePassedOver)
{
    const QString fifteen = QStringLiteral("abcdefghijklmno");
    const QString sixteen = fifteen + u'p';
    // Only slot 3 holds a 15-letter word; slots 1, 2, 4 and 5 hold the 16-letter one.
    const std::vector<dic_ENTRY> list = wordList(5, [&](int k) { return k == 3 ? fifteen : sixteen; });
    FakeRandom random = seeded(10);

    QuizPlan plan;
    plan.quiz_START = 1;
    plan.quiz_END = 5;
    plan.quiz_NOW = 4;
    // dealSpelling moves plan.quiz_NOW itself, onto the entry it deals.
    const SpellingDeal d = dealSpelling(plan, list, 1, random);
    ASSERT_TRUE(d.dealt);
    EXPECT_EQ(plan.quiz_NOW, 3);  // 4, 5, then the plan's start 1, 2, 3
    EXPECT_EQ(d.word, fifteen);
    EXPECT_EQ(d.word_LEN, 15);
    // The meaning comes from the same slot as the dealt word.
    EXPECT_EQ(d.meaning, QStringLiteral("m3"));
}

TEST(SpellingDeal, APlanWithoutAShortEnoughWordStopsAfterTryingEachEntryOnce)
{
    const std::vector<dic_ENTRY> list = wordList(60, [](int) { return QStringLiteral("internationalisation"); });
    // Starting inside the plan (3), past its end (50) and on its end (10) all end in the same
    // failure.
    for (qint16 startedAt : {qint16(3), qint16(50), qint16(10)}) {
        QuizPlan plan;
        plan.quiz_START = 1;
        plan.quiz_END = 10;
        plan.quiz_NOW = startedAt;
        FakeRandom random = seeded(10);
        const SpellingDeal d = dealSpelling(plan, list, 2, random);
        EXPECT_FALSE(d.dealt);
        // A failed search puts quiz_NOW back where it started, even at 50, outside the plan.
        EXPECT_EQ(plan.quiz_NOW, startedAt);
        // The failed deal carries no word: zero length, no hidden boxes and no meaning.
        EXPECT_EQ(d.word_LEN, 0);
        EXPECT_EQ(hiddenCount(d), 0);
        EXPECT_TRUE(d.meaning.isEmpty());
    }
}

TEST(SpellingCheck, IgnoresCaseOnlyAndCoversTheWholeWord)
{
    // Case alone is ignored: a missing letter or a changed one fails, and two empty strings match.
    EXPECT_TRUE(spellingIsRight(QStringLiteral("APPLE"), QStringLiteral("apple")));
    EXPECT_TRUE(spellingIsRight(QString(), QString()));
    EXPECT_FALSE(spellingIsRight(QStringLiteral("appl"), QStringLiteral("apple")));
    EXPECT_FALSE(spellingIsRight(QStringLiteral("apble"), QStringLiteral("apple")));
}

TEST(ChoiceQuestion, AThousandSeededQuestionsOfferThreeDistinctOtherPlanEntries)
{
    const std::vector<dic_ENTRY> list = wordList(60);
    QuizPlan plan;  // 1..49
    // Questions start at the plan's first entry, 1.
    plan.quiz_NOW = plan.quiz_START;
    FakeRandom random = seeded(8000);  // four draws a question
    std::array<int, 4> rightOn{};
    std::set<int> asked;
    for (int n = 0; n < 1000; ++n) {
        // Mode 0 asks the word and offers meanings; mode 1 asks the meaning and offers words.
        for (const int mode : {0, 1}) {
            const std::optional<WordChoiceQuestion> q = buildChoiceQuestion(plan, list, mode, random);
            ASSERT_TRUE(q.has_value());
            const dic_ENTRY& entry = list[static_cast<size_t>(plan.quiz_NOW)];
            EXPECT_EQ(q->question, mode == 0 ? entry.word : entry.meaning);
            ASSERT_GE(q->choice_RIGHT, 0);
            ASSERT_LE(q->choice_RIGHT, 3);
            // entries holds list slot numbers and answers the shown texts, both indexed by button.
            EXPECT_EQ(q->entries[q->choice_RIGHT], plan.quiz_NOW);
            EXPECT_EQ(q->answers[q->choice_RIGHT], mode == 0 ? entry.meaning : entry.word);
            std::set<int> others;
            for (int b = 0; b < 4; ++b) {
                if (b == q->choice_RIGHT)
                    continue;
                const int e = q->entries[b];
                EXPECT_GE(e, plan.quiz_START);
                EXPECT_LT(e, plan.quiz_END);  // the plan's last entry is never offered
                EXPECT_NE(e, plan.quiz_NOW);
                const dic_ENTRY& other = list[static_cast<size_t>(e)];
                EXPECT_EQ(q->answers[b], mode == 0 ? other.meaning : other.word);
                others.insert(e);
            }
            // The three other buttons hold three different entries, so no distractor repeats.
            EXPECT_EQ(others.size(), 3u);
            if (mode == 0)
                ++rightOn[q->choice_RIGHT];
        }
        asked.insert(plan.quiz_NOW);
        plan.advance();
    }
    // 1000 mode-0 questions over four buttons average 250 each; more than 150 on every button
    // shows the right answer lands on each of them.
    for (int b = 0; b < 4; ++b)
        EXPECT_GT(rightOn[b], 150) << "button " << b;
    EXPECT_TRUE(asked.count(49));  // asked in its turn
}

TEST(ChoiceQuestion, DistractorsGoOnTheirOwnButtonsOrOnButtonZero)
{
    // Draws: the right button, then the first candidate left each time (2, 3, 4).
    const std::vector<dic_ENTRY> list = wordList(10);
    for (int right = 0; right < 4; ++right) {
        QuizPlan plan;
        plan.quiz_START = 1;
        plan.quiz_END = 10;
        plan.quiz_NOW = 1;
        FakeRandom random;
        // right/4 + 0.01 is the draw the test pairs with button `right`, for example 0.51 for
        // button 2; each 0.0 then takes the first candidate left, 2, 3 and 4 in turn, since entry
        // 1 is the one asked.
        random.draws = {right / 4.0 + 0.01, 0.0, 0.0, 0.0};
        const std::optional<WordChoiceQuestion> q = buildChoiceQuestion(plan, list, 0, random);
        ASSERT_TRUE(q.has_value());
        std::array<int, 4> expected{};
        expected[right] = 1;
        // Candidate k+1 goes on button k, or on button 0 when k is the right button: right=2 gives
        // {3, 2, 1, 4}.
        for (int k = 1; k <= 3; ++k)
            expected[k == right ? 0 : k] = k + 1;
        EXPECT_EQ(q->entries, expected) << "right answer on " << right;
    }
}

TEST(ChoiceQuestion, NoQuestionWithoutThreeOtherEntriesToOffer)
{
    const std::vector<dic_ENTRY> list = wordList(20);
    struct Case {
        qint16 start, end, now;
        bool built;
    };
    // The plan's end is offered only when it is the entry asked, so 1..4 asked at 1 has just 2 and
    // 3 to offer and no question is built.
    const Case cases[] = {
        {1, 6, 1, true},   // six entries
        {1, 5, 1, true},   // five: 2, 3, 4 are left
        {1, 5, 3, true},   // 1, 2, 4
        {1, 4, 1, false},  // 2, 3 only
        {1, 4, 4, true},   // the plan's end asked: 1, 2, 3
        {5, 5, 5, false},
    };
    for (const Case& c : cases) {
        QuizPlan plan;
        plan.quiz_START = c.start;
        plan.quiz_END = c.end;
        plan.quiz_NOW = c.now;
        FakeRandom random = seeded(10);
        EXPECT_EQ(buildChoiceQuestion(plan, list, 0, random).has_value(), c.built) << c.start << ".." << c.end << " at " << c.now;
    }
    // tooSmallForChoices looks at the plan alone: with the default start of 1, end 6 is enough and
    // end 5 is not.
    QuizPlan six;
    six.quiz_END = 6;
    EXPECT_FALSE(six.tooSmallForChoices());
    six.quiz_END = 5;
    EXPECT_TRUE(six.tooSmallForChoices());
}

}  // namespace
