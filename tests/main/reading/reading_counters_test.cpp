// The counters of the item-reading plans: repeats, wrap and the search past empty items.
#include "main/reading/reading_counters.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Two items, read times 3: the speaking at step 3 moves to the next item at step 1, wrapping from
// item 2 to item 1, so the seventh speaking leaves step 2.
TEST(ReadingCounters, EachItemIsSpokenReadTimesThenTheNextWithWrap)
{
    qint16 now = 1, step = 1;
    std::vector<int> spoken;
    for (int i = 0; i < 7; ++i) {
        spoken.push_back(now);
        advance_after_speaking(now, step, 2, 3);
    }
    EXPECT_EQ(spoken, (std::vector<int>{1, 1, 1, 2, 2, 2, 1}));
    EXPECT_EQ(step, 2);
}

TEST(ReadingCounters, LoweringReadTimesMovesOnAfterTheNextSpeaking)
{
    qint16 now = 2, step = 3;
    // Step 3 already exceeds read times 1, so this speaking moves on to item 3 at once.
    advance_after_speaking(now, step, 5, 1);
    EXPECT_EQ(now, 3);
    EXPECT_EQ(step, 1);

    qint16 single = 1, singleStep = 1;
    // A single item wraps onto itself.
    advance_after_speaking(single, singleStep, 1, 1);
    EXPECT_EQ(single, 1);
    advance_item(single, 1);
    EXPECT_EQ(single, 1);
}

TEST(ReadingCounters, TheSearchPassesOverEmptyItemsWithWrap)
{
    const std::vector<bool> shown = {false, true, false, false};  // items 1..4
    std::vector<int> asked;
    qint16 now = 3;
    // The search asks the start item first, then wraps from 4 to 1 and stops at the first item
    // that answers true.
    ASSERT_TRUE(find_usable_item(now, 4, [&](qint16 k) {
        asked.push_back(k);
        return shown[k - 1];
    }));
    EXPECT_EQ(now, 2);
    EXPECT_EQ(asked, (std::vector<int>{3, 4, 1, 2}));
}

TEST(ReadingCounters, ATableOfEmptyItemsEndsTheSearchAfterOnePass)
{
    int asked = 0;
    qint16 now = 2;
    // After one false answer per item it returns false and leaves now unchanged.
    EXPECT_FALSE(find_usable_item(now, 3, [&](qint16) {
        ++asked;
        return false;
    }));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(now, 2);
}

}  // namespace
