// The word index against a walk over the slots it indexes: the first slot of each word
// without case, and whether a word is held in exactly its case, on random words of few
// letters in both cases (so that many fold together) and letters folding changes.
#include "main/dictionary/word_index.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

int firstByWalk(const std::vector<QString>& words, const QString& word)
{
    for (size_t k = 0; k < words.size(); ++k) {
        if (words[k].toLower() == word.toLower())
            return int(k) + 1;
    }
    return 0;
}

bool heldByWalk(const std::vector<QString>& words, const QString& word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

TEST(WordIndex, AnswersAsAWalkOverTheSlotsDoes)
{
    const QString letters = QStringLiteral("aAbBéÉ");
    std::mt19937 rng(7);
    auto randomWord = [&] {
        QString w;
        const int n = std::uniform_int_distribution<int>(0, 3)(rng);
        for (int i = 0; i < n; ++i)
            w += letters[std::uniform_int_distribution<int>(0, int(letters.size()) - 1)(rng)];
        return w;
    };
    for (int round = 0; round < 50; ++round) {
        std::vector<QString> words;
        WordIndex index;
        index.clear(round % 2 ? 40 : 0);
        for (int k = 1; k <= 40; ++k) {
            words.push_back(randomWord());
            index.add(k, words.back());
        }
        for (int q = 0; q < 60; ++q) {
            const QString asked = randomWord();
            ASSERT_EQ(index.first(WordIndex::folded(asked)), firstByWalk(words, asked)) << asked.toStdString();
            ASSERT_EQ(index.hasExact(asked), heldByWalk(words, asked)) << asked.toStdString();
        }
    }
}

}  // namespace
