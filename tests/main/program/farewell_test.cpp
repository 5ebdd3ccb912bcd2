/*
 * Checks the farewell texts and the draws that choose among them. Every text starts with an empty
 * line, has a first line with a full-width colon, and does not end with a line break. The poem has
 * ten lines with eight five-character lines, and the other texts have between two and five lines.
 * FakeRandom supplies the draw, and the test checks that Randomize is called once per farewell.
 */
#include "main/program/farewell.h"
#include "platform/fake/fake_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Farewell, SayingsKeepTheirShape)
{
    QStringList all = numberedSayings();
    ASSERT_EQ(all.size(), 25);
    all << defaultSaying() << examGrassPoem();
    int titled = 0;
    for (const QString& text : all) {
        ASSERT_TRUE(text.startsWith(QStringLiteral("\r\n"))) << text.toStdString();  // an empty first line
        EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = text.mid(2).split(QStringLiteral("\r\n"));
        // The first line needs a full-width colon after at least one character. Text after the
        // colon makes the saying titled, and exactly two texts are titled.
        const qsizetype colon = lines[0].indexOf(QStringLiteral("："));
        ASSERT_GT(colon, 0) << text.toStdString();
        if (colon < lines[0].size() - 1)
            ++titled;
        if (text == examGrassPoem()) {
            ASSERT_EQ(lines.size(), 10);
            EXPECT_TRUE(lines[1].startsWith(QStringLiteral("（")) && lines[1].endsWith(QStringLiteral("）")));
            for (int i = 2; i < 10; ++i)
                EXPECT_EQ(lines[i].size(), 5) << lines[i].toStdString();
        } else {
            EXPECT_GE(lines.size(), 2);
            EXPECT_LE(lines.size(), 5);
        }
    }
    EXPECT_EQ(titled, 2);
}

TEST(Farewell, DrawChoosesThePoemTheNumberedOrTheDefaultSaying)
{
    struct Case {
        int n;
        QString text;
    } cases[] = {{1, numberedSayings()[0]}, {25, numberedSayings()[24]}, {26, defaultSaying()},
                 {39, defaultSaying()},     {40, examGrassPoem()},        {50, examGrassPoem()}};
    for (const Case& c : cases) {
        FakeRandom random;
        // The value (n - 1 + 0.5) / 50 sits in the middle of the nth of fifty equal slices, so it
        // picks n without landing on a border. For example, n = 26 gives 0.51, which yields the
        // default saying. Draws 1 to 25 give the numbered sayings, 26 to 39 the default saying,
        // and 40 to 50 the poem.
        random.draws = {(c.n - 1 + 0.5) / 50.0};
        EXPECT_EQ(netRNDsay_EXIT(random), c.text) << c.n;
        EXPECT_EQ(random.randomizeCalls, 1);
    }
}

TEST(Farewell, EveryPhraseCanBeDrawn)
{
    for (const QStringList* phrases : {&greetingPhrases(), &goodbyePhrases()}) {
        ASSERT_EQ(phrases->size(), 8);
        for (int i = 0; i < 8; ++i) {
            FakeRandom random;
            // Same midpoint rule over eight slices: i = 3 gives 0.4375, which must pick the fourth
            // phrase.
            random.draws = {(i + 0.5) / 8.0};
            EXPECT_EQ(drawPhrase(random, *phrases), phrases->at(i));
        }
    }
}

}  // namespace
