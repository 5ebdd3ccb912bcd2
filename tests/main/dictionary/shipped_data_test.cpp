// The dictionary and word lists shipped in the program folder load whole and answer
// the words a new user meets first.
#include "tests/main/dictionary/store_fixture.h"

#include <QFileInfo>
#include <QUrl>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Built from the TOVIK_SOURCE_DIR environment variable, so these tests read the data kept in the
// source tree.
ProgramFolder shippedFolder()
{
    return ProgramFolder(qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content"));
}

// Member order matters: dialogs and settings are built before the reporter and the store that use
// them. The caption has no getter or setter.
struct ShippedStore {
    FakeDialogs dialogs;
    FakeShell shell;
    ErrorReporter reporter{dialogs, nullptr};
    Settings settings{shippedFolder()};
    DictionaryStore store{shippedFolder(), dialogs, shell, reporter, settings, MainCaption{nullptr, nullptr, kTitle}};
};

// Counts only the CJK Unified Ideographs block, U+4E00..U+9FFF. Full-width punctuation alone does
// not count.
bool hasChinese(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

TEST(ShippedDictionary, AllFilesLoadAndEveryEntryIsWhole)
{
    // Every numbered file must exist, since a missing one leaves mdic_OK false.
    for (int n = 1; n <= DictionaryStore::kMainFiles; ++n)
        EXPECT_TRUE(QFileInfo(shippedFolder().path(QStringLiteral("字典/tovikdic%1.txt").arg(n))).isFile()) << n;

    ShippedStore s;
    s.store.load_main_dic();
    ASSERT_TRUE(s.store.mdic_OK);
    EXPECT_GT(s.store.mdic_NUM, 300);

    // A letter first, then only letters, apostrophes, spaces, dots and hyphens.
    const QRegularExpression wordShape(QStringLiteral("^[A-Za-z][A-Za-z' .-]*$"));
    QSet<QString> words;
    int withSentences = 0;
    for (int k = 1; k <= s.store.mdic_NUM; ++k) {
        const dic_ENTRY& e = s.store.mdic_LIST[k];
        EXPECT_TRUE(wordShape.match(e.word).hasMatch()) << k << " " << e.word.toStdString();
        EXPECT_TRUE(hasChinese(e.meaning)) << e.word.toStdString();
        EXPECT_TRUE(e.meaning.endsWith(QStringLiteral("\r\n"))) << e.word.toStdString();
        // A word that is there twice (in any case) hides its later entry.
        EXPECT_FALSE(words.contains(e.word.toLower())) << e.word.toStdString();
        words.insert(e.word.toLower());
        qint16 count = 0;
        // Only the count is used here; the cut sentences are thrown away.
        DictionaryStore::dic_cut_words(e.meaning, count);
        withSentences += count > 0 ? 1 : 0;
    }
    // The reading plan's "Read Meaning Also" has sentences to read.
    EXPECT_GE(withSentences, 30);
    // No dialog was raised, so no load error was reported.
    EXPECT_TRUE(s.dialogs.calls().isEmpty());
}

TEST(ShippedDictionary, EveryWordListLoadsAsWordMeaningPairs)
{
    ShippedStore s;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(DictionaryStore::wordListName(n).toStdString());
        // Each list loads on its own and must end in state 1.
        s.store.load_word_list(n);
        ASSERT_EQ(s.store.wlist_STATE[n], 1);
        EXPECT_GT(s.store.wlist_NUM, 30);
        // A pair out of step would show a meaning as a word, or a word as a meaning.
        for (int k = 1; k < s.store.wlist_NUM; ++k) {
            const dic_ENTRY& e = s.store.wlist_LIST[k];
            EXPECT_TRUE(!e.word.isEmpty() && e.word[0].isLetter() && !hasChinese(e.word)) << e.word.toStdString();
            EXPECT_TRUE(hasChinese(e.meaning)) << e.word.toStdString();
        }
    }
    EXPECT_TRUE(s.dialogs.calls().isEmpty());

    // List 1 reads its addendum too.
    EXPECT_FALSE(s.store.dic_find_in_list(QStringLiteral("abandon"), 1).isEmpty());
    EXPECT_FALSE(s.store.dic_find_in_list(QStringLiteral("consensus"), 1).isEmpty());
}

TEST(ShippedDictionary, CommonWordsOfTheLessonsAreKnown)
{
    ShippedStore s;
    const QStringList common = {
        QStringLiteral("the"), QStringLiteral("a"), QStringLiteral("and"), QStringLiteral("is"),
        QStringLiteral("was"), QStringLiteral("were"), QStringLiteral("I"), QStringLiteral("you"),
        QStringLiteral("he"), QStringLiteral("she"), QStringLiteral("it"), QStringLiteral("we"),
        QStringLiteral("they"), QStringLiteral("have"), QStringLiteral("has"), QStringLiteral("do"),
        QStringLiteral("did"), QStringLiteral("go"), QStringLiteral("went"), QStringLiteral("come"),
        QStringLiteral("read"), QStringLiteral("write"), QStringLiteral("listen"), QStringLiteral("speak"),
        QStringLiteral("English"), QStringLiteral("Chinese"), QStringLiteral("book"), QStringLiteral("word"),
        QStringLiteral("sentence"), QStringLiteral("lesson"), QStringLiteral("teacher"), QStringLiteral("student"),
        QStringLiteral("school"), QStringLiteral("apple"), QStringLiteral("dictionary"), QStringLiteral("question"),
        QStringLiteral("answer"), QStringLiteral("good"), QStringLiteral("morning"), QStringLiteral("today"),
        QStringLiteral("Monday"), QStringLiteral("May"), QStringLiteral("one"), QStringLiteral("ten"),
        QStringLiteral("look up"), QStringLiteral("thank you"), QStringLiteral("welcome"),
        QStringLiteral("computer"), QStringLiteral("abandon"),
    };
    // No load_main_dic is called first; the lookups load the dictionary, and mdic_OK afterwards
    // shows that the load was whole.
    for (const QString& word : common)
        EXPECT_FALSE(s.store.dic_find_word(word).isEmpty()) << word.toStdString();
    EXPECT_TRUE(s.store.mdic_OK);
    EXPECT_TRUE(s.dialogs.calls().isEmpty());
}

TEST(ShippedHelp, TheDictionaryWindowsHelpPagesLieOnTheDefaultSite)
{
    const Settings settings{shippedFolder()};
    for (const char* page : {"help/helpdic.htm", "help/helpreaddic.htm"}) {
        // The SiteHost setting joined with the page path must give a file URL, and that file must
        // exist.
        const QUrl address(settings.get(Setting::SiteHost) + QString::fromUtf8(page));
        ASSERT_TRUE(address.isLocalFile()) << page;
        EXPECT_TRUE(QFileInfo(address.toLocalFile()).isFile()) << page;
    }
}

}  // namespace
