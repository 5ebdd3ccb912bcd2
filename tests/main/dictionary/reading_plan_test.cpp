// The dictionary window's reading plan, ticked by hand with a fake voice: simple and
// block plans, the falling repeat counts, the sentences of a meaning and when a tick
// does nothing.
#include "main/dictionary/reading_plan.h"
#include "main/program/globals.h"
#include "platform/fake/fake_voice.h"
#include "platform/runtime/vb_error.h"
#include "tests/main/dictionary/store_fixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Fake display that keeps the last word, meaning and list meaning shown, and every meaning
// selection in call order. meaningText returns the shown meaning, so the selection offsets index
// into that text.
struct ShownBoxes : PlanDisplay {
    QString word, meaning, listMeaning;
    QList<QPair<int, int>> selections;

    void showPlanWord(const QString& w, const QString& m, const QString& l) override
    {
        word = w;
        meaning = m;
        listMeaning = l;
    }
    QString meaningText() const override { return meaning; }
    void selectMeaning(int start, int length) override { selections.append({start, length}); }
};

// A dictionary of `entries` words "w1", "w2", ... read by the plan from `start`.
struct PlanFixture : StoreFixture {
    // The base StoreFixture and g are built before plan, which is constructed over both.
    Globals g;
    ReadingPlan plan{g, store};
    FakeVoice voice;
    ShownBoxes boxes;

    // Builds entries 1..entries with words "w<k>" and meanings "m<k>" unless the functions give
    // others. Only w1 gets a list meaning.
    explicit PlanFixture(int entries, const std::function<QString(int)>& meaningOf = {},
                         const std::function<QString(int)>& wordOf = {})
    {
        QString text;
        for (int k = 1; k <= entries; ++k)
            text += mainEntry(wordOf ? wordOf(k) : QStringLiteral("w%1").arg(k),
                              meaningOf ? meaningOf(k) : QStringLiteral("m%1").arg(k));
        writeMainFiles({{1, text}});
        writeList(QStringLiteral("研究生单词"), listPairs({{QStringLiteral("w1"), QStringLiteral("词一")}}));
        writeList(QStringLiteral("研究生单词追加"), QString());
        store.load_main_dic();
        // These two values are the ones under which a tick acts. The last test shows a tick doing
        // nothing with 0 or 4 instead.
        g.dic_MODE = 2;
        g.play_mod = 5;
    }
    // kind 0 is the simple plan and 1 the block plan. restart derives plan_END and cycle_END from
    // these settings.
    void start(qint16 first, qint16 kind, qint16 times)
    {
        g.plan_START = first;
        g.plan_KIND = kind;
        g.word_TIMES = times;
        plan.restart();
    }
    // What the voice was asked to say in `ticks` ticks.
    QStringList run(int ticks)
    {
        // Calls are cleared so the result holds only this run's speech.
        voice.calls.clear();
        for (int t = 0; t < ticks; ++t)
            plan.tick(false, &voice, boxes);
        return voice.spokenTexts();
    }
};

// The words a block plan speaks: each cycle reads its blocks in turn, each block three
// times, each word `times` of the cycle.
QStringList blockPlan(const QList<QPair<int, int>>& blocks, const QList<int>& cycleTimes)
{
    // Builds the expected speech. For blocks {1,7},{8,10} and cycle times {3,...}, the first cycle
    // speaks 7×3×3 = 63 words, then 3×3×3 = 27.
    QStringList words;
    for (int times : cycleTimes) {
        for (const auto& [first, last] : blocks) {
            for (int pass = 0; pass < 3; ++pass) {
                for (int k = first; k <= last; ++k) {
                    for (int n = 0; n < times; ++n)
                        words << QStringLiteral("w%1").arg(k);
                }
            }
        }
    }
    return words;
}

TEST(ReadingPlan, BlockPlanSpeaksFewerTimesInEachCycleThenStartsOver)
{
    struct Case {
        qint16 wordTimes;
        QList<int> cycles;
    };
    // With a repeat of 3 the cycles speak each word 3, 2, 1 times and then start over at 3. With
    // 12 they go 12, 7, 4, 2, 1, then 12.
    for (const Case& c : {Case{3, {3, 2, 1, 3}}, Case{12, {12, 7, 4, 2, 1, 12}}}) {
        PlanFixture f(10);
        f.start(1, 1, c.wordTimes);
        // Ten entries in blocks of seven give 1..7 and a short last block, 8..10.
        const QStringList expected = blockPlan({{1, 7}, {8, 10}}, c.cycles);
        EXPECT_EQ(f.run(static_cast<int>(expected.size())), expected) << "word_TIMES " << c.wordTimes;
    }
}

TEST(ReadingPlan, BlocksOfSevenUpToTheDictionarysEndThenTheCycleAgain)
{
    PlanFixture f(43);
    f.start(1, 1, 3);
    // cycle_END is the dictionary's last entry. plan_END is the end of the first block.
    EXPECT_EQ(f.g.cycle_END, 43);
    EXPECT_EQ(f.g.plan_END, 7);
    const QStringList expected =
        blockPlan({{1, 7}, {8, 14}, {15, 21}, {22, 28}, {29, 35}, {36, 42}, {43, 43}}, {3, 2});
    EXPECT_EQ(f.run(static_cast<int>(expected.size())), expected);
}

TEST(ReadingPlan, SimplePlanReadsToTheDictionarysEndAndStartsAgain)
{
    PlanFixture f(100);
    // From entry 80 the plan reaches the end at 100: 21 words, 80..100, so spoken[20] is w100.
    // Spoken items 21..23 start over at 80, and w82 is the last word shown.
    f.start(80, 0, 1);
    EXPECT_EQ(f.g.plan_END, 100);
    QStringList expected;
    for (int k : {80, 81, 82})
        expected << QStringLiteral("w%1").arg(k);
    const QStringList spoken = f.run(24);
    EXPECT_EQ(spoken.mid(0, 3), expected);
    EXPECT_EQ(spoken.at(20), QStringLiteral("w100"));
    EXPECT_EQ(spoken.mid(21), expected);
    EXPECT_EQ(f.boxes.word, QStringLiteral("w82"));

    // 49 entries at most.
    f.start(2, 0, 1);
    // From entry 2 the cap gives 2 + 48 = 50, well short of the 100 entries.
    EXPECT_EQ(f.g.plan_END, 50);
}

TEST(ReadingPlan, ShowsTheWordOnItsFirstTickWithWordListOnesMeaning)
{
    PlanFixture f(3);
    f.start(1, 0, 2);
    EXPECT_EQ(f.run(1), QStringList{QStringLiteral("w1")});
    EXPECT_EQ(f.boxes.word, QStringLiteral("w1"));
    // The meaning keeps the loader's trailing CRLF. "词一" is w1's meaning in the word list the
    // fixture wrote.
    EXPECT_EQ(f.boxes.meaning, QStringLiteral("m1\r\n"));
    EXPECT_EQ(f.boxes.listMeaning, QStringLiteral("词一"));
    // The second speaking of w1. The third tick moves to w2, which has no list entry, so the list
    // box is emptied.
    f.run(1);
    EXPECT_EQ(f.run(1), QStringList{QStringLiteral("w2")});
    EXPECT_EQ(f.boxes.listMeaning, QString());
}

TEST(ReadingPlan, AWordOfSpacesIsShownButNotSpokenAndUsesUpItsTicks)
{
    // Entry 2's word is spaces only (the loader trims it to nothing).
    PlanFixture f(3, {}, [](int k) { return k == 2 ? QStringLiteral("   ") : QStringLiteral("w%1").arg(k); });
    f.start(1, 0, 3);
    // Ticks 1 to 3 speak w1 three times. Tick 4 shows entry 2 (empty word, meaning m2) but asks
    // the voice for nothing.
    EXPECT_EQ(f.run(4), (QStringList{QStringLiteral("w1"), QStringLiteral("w1"), QStringLiteral("w1")}));
    EXPECT_TRUE(f.boxes.word.isEmpty());
    EXPECT_EQ(f.boxes.meaning, QStringLiteral("m2\r\n"));
    EXPECT_EQ(f.run(2), QStringList{});  // its second and third speaking
    EXPECT_EQ(f.run(1), QStringList{QStringLiteral("w3")});
}

TEST(ReadingPlan, ReadMeaningAlsoSpeaksTheSentencesAndSelectsEach)
{
    const QString meaning = QStringLiteral("n. 苹果 An apple a day keeps the doctor away. 例句 I like apples very much indeed.");
    PlanFixture f(2, [&](int k) { return k == 1 ? meaning : QStringLiteral("n. 梨"); });
    // Turns on speaking the sentences cut from the meaning after the word.
    f.g.read_MEANING = 1;
    f.start(1, 0, 2);

    // The tick of the word's last speaking queues its first sentence too.
    const QStringList spoken = f.run(4);

    // Four ticks give five texts, because one tick queues the word and its first sentence
    // together.
    ASSERT_EQ(spoken.size(), 5);
    EXPECT_EQ(spoken.mid(0, 2), (QStringList{QStringLiteral("w1"), QStringLiteral("w1")}));
    EXPECT_TRUE(spoken[2].startsWith(QStringLiteral("An apple"))) << spoken[2].toStdString();
    EXPECT_TRUE(spoken[3].startsWith(QStringLiteral("I like apples"))) << spoken[3].toStdString();
    // The word hands over to the next word in the tick of its last sentence.
    EXPECT_EQ(spoken[4], QStringLiteral("w2"));
    // One selection for each spoken sentence. Offsets are checked against the meaning plus the
    // CRLF that the loader keeps.
    ASSERT_EQ(f.boxes.selections.size(), 2);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(QString(meaning + QStringLiteral("\r\n")).mid(f.boxes.selections[k].first, f.boxes.selections[k].second),
                  spoken[2 + k]);

    // A meaning without an English run longer than 15 characters: the word only.
    EXPECT_EQ(f.run(2), (QStringList{QStringLiteral("w2"), QStringLiteral("w1")}));
}

TEST(ReadingPlan, ATickDoesNothingUnlessItIsTheReadingPlansTurn)
{
    struct Case {
        const char* what;
        std::function<void(PlanFixture&)> change;
        bool paused;
    };
    // Each case changes one condition of an otherwise ready plan. Pausing is passed as the tick's
    // argument.
    const Case cases[] = {
        {"paused", [](PlanFixture&) {}, true},
        {"another mode of the window", [](PlanFixture& f) { f.g.dic_MODE = 0; }, false},
        {"the main window plays something else", [](PlanFixture& f) { f.g.play_mod = 4; }, false},
        {"the voice still speaks", [](PlanFixture& f) { f.voice.state = kVoiceSpeaking; }, false},
    };
    for (const Case& c : cases) {
        PlanFixture f(3);
        f.start(1, 0, 3);
        c.change(f);
        f.plan.tick(c.paused, &f.voice, f.boxes);
        EXPECT_TRUE(f.voice.calls.isEmpty()) << c.what;
        EXPECT_TRUE(f.boxes.word.isEmpty()) << c.what;
        // word_STEP stays at 1, the value restart left, so the tick moved nothing on.
        EXPECT_EQ(f.g.word_STEP, 1) << c.what;
    }

    PlanFixture empty(0);
    empty.start(1, 0, 3);
    // No throw here, so an empty dictionary is checked before the voice is used.
    empty.plan.tick(false, nullptr, empty.boxes);  // an empty dictionary: not even the voice is asked
    EXPECT_TRUE(empty.boxes.word.isEmpty());

    PlanFixture noVoice(3);
    noVoice.start(1, 0, 3);
    // With entries to read, a null voice throws VbError.
    EXPECT_THROW(noVoice.plan.tick(false, nullptr, noVoice.boxes), vb::VbError);
}

TEST(ReadingPlan, TheRepeatBoxHoldsAWholeNumberBroughtIntoThreeToTwelve)
{
    struct Case {
        const char* text;
        std::optional<qint16> times;
    };
    // The text is read as a whole 16-bit number, with an optional sign and surrounding spaces, and
    // is then clamped into 3..12. 32767 becomes 12, but 32768 and -32769 are out of range and give
    // no value. Fractions, empty text, letters and two numbers give none either.
    const Case cases[] = {
        {" 5", 5},      {"12", 12},  {"13", 12},     {"2", 3},       {"-4", 3},      {"+7", 7},
        {"32767", 12},  {"", {}},    {"abc", {}},    {"5.5", {}},    {"32768", {}},  {"-32769", {}},
        {"5 6", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadingPlan::wordTimesIn(QString::fromUtf8(c.text)), c.times) << c.text;
}

}  // namespace
