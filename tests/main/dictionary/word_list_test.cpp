// Word lists: loading, the end slot, lookups, failures and loads that meet each other.
#include "tests/main/dictionary/store_fixture.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

const QString kList1 = QStringLiteral("研究生单词");
const QString kAddendum = QStringLiteral("研究生单词追加");
const QString kList2 = QStringLiteral("计算机词汇");

// Writes 7001 pairs, one more than the list takes; pair k is the quoted word "wk" and the quoted
// meaning "mk", each line ending in CRLF.
TEST(WordList, ReadsAtMost7000PairsAndKeepsAnEmptyEndSlot)
{
    StoreFixture f;
    QString text;
    for (int k = 1; k <= 7001; ++k)
        text += QStringLiteral("\"w%1\",\"m%1\"\r\n").arg(k);
    f.writeList(kList2, text);

    // Loading directly, with no lookup. State 1 marks the list as loaded. wlist_NUM is 7001
    // because it counts the 7000 pairs read plus the empty end slot at index 7001. So the 7001st
    // pair is dropped, and looking it up answers "".
    f.store.load_word_list(2);

    EXPECT_EQ(f.store.wlist_STATE[2], 1);
    EXPECT_EQ(f.store.wlist_NUM, 7001);
    EXPECT_EQ(f.store.wlist_LIST[7000].word, QStringLiteral("w7000"));
    EXPECT_EQ(f.store.wlist_LIST[7000].meaning, QStringLiteral("m7000"));
    // Readers that run up to wlist_NUM end on an empty slot inside the list.
    ASSERT_GT(f.store.wlist_LIST.size(), static_cast<size_t>(f.store.wlist_NUM));
    EXPECT_TRUE(f.store.wlist_LIST[7001].word.isEmpty());
    EXPECT_EQ(f.store.dic_find_in_list(QStringLiteral("w7000"), 2), QStringLiteral("m7000"));
    EXPECT_EQ(f.store.dic_find_in_list(QStringLiteral("w7001"), 2), QString());
    // A load that succeeds shows no box at all.
    EXPECT_TRUE(f.dialogs.calls().isEmpty());
}

TEST(WordList, ListOneGoesOnWithItsAddendumAndALastWordMayLackItsMeaning)
{
    StoreFixture f;
    // The first file mixes quoted and unquoted pairs. The addendum holds a comma inside a quoted
    // meaning, and its last line has a word with no meaning.
    f.writeList(kList1, QStringLiteral("\"apple\",\"n. 苹果\"\r\npear,梨\r\n"));
    f.writeList(kAddendum, QStringLiteral("\"kiwi\",\"n. 猕猴桃, 奇异果\"\r\n\"lonely\"\r\n"));
    const QString before = f.caption;

    f.store.load_word_list(1);

    // The loading caption is shown first, then the caption from before the load is put back.
    EXPECT_EQ(f.captionsShown, (QStringList{kListLoadingCaption, before}));
    // The four words run from list one straight on into its addendum, in slots 1 to 4. The end
    // slot makes five, as 7000 pairs made 7001 above.
    EXPECT_EQ(f.store.wlist_NUM, 5);
    EXPECT_EQ(f.store.wlist_LIST[2].meaning, QStringLiteral("梨"));
    EXPECT_EQ(f.store.wlist_LIST[3].meaning, QStringLiteral("n. 猕猴桃, 奇异果"));
    EXPECT_EQ(f.store.wlist_LIST[4].word, QStringLiteral("lonely"));
    EXPECT_EQ(f.store.wlist_LIST[4].meaning, QString());
    EXPECT_EQ(f.store.dic_find_in_list(QStringLiteral("kiwi"), 1), QStringLiteral("n. 猕猴桃, 奇异果"));
}

TEST(WordList, LookupTrimsAndIgnoresCase)
{
    StoreFixture f;
    // "apple" appears twice; the lookups below show that the earlier slot answers.
    f.writeList(kList1, listPairs({{QStringLiteral("apple"), QStringLiteral("苹果")},
                                   {QStringLiteral("Pear"), QStringLiteral("梨")},
                                   {QStringLiteral("apple"), QStringLiteral("second apple")}}));
    // The addendum must exist even when empty; without it, list one fails (see
    // MissingAddendumFailsListOneOnceWithItsName).
    f.writeList(kAddendum, QString());

    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral(" Apple  "), QStringLiteral("苹果")},
        {QStringLiteral("APPLE"), QStringLiteral("苹果")},
        {QStringLiteral("pear"), QStringLiteral("梨")},
        {QStringLiteral("apple pie"), QString()},
        {QStringLiteral("\tapple"), QString()},  // only spaces are trimmed
    };
    for (const auto& [word, meaning] : cases)
        EXPECT_EQ(f.store.dic_find_in_list(word, 1), meaning) << word.toStdString();
}

TEST(WordList, WordsThatDoNotStartWithALetterNeverLoadTheList)
{
    // Digits, Chinese, empty, spaces only, a hyphen and a full-width letter all count as not
    // starting with a letter. So wlist_STATE stays 0, and no caption or box ever appears.
    StoreFixture f;  // no list files at all: a load would fail with a box
    for (const QString& word : {QStringLiteral("3D"), QStringLiteral("苹果"), QString(), QStringLiteral("   "),
                                QStringLiteral("-ing"), QStringLiteral("Ａpple")}) {
        EXPECT_EQ(f.store.dic_find_in_list(word, 1), QString()) << word.toStdString();
    }
    EXPECT_EQ(f.store.wlist_STATE[1], 0);
    EXPECT_TRUE(f.captionsShown.isEmpty());
    EXPECT_TRUE(f.dialogs.calls().isEmpty());
}

TEST(WordList, MissingAddendumFailsListOneOnceWithItsName)
{
    StoreFixture f;
    f.writeList(kList1, listPairs({{QStringLiteral("apple"), QStringLiteral("苹果")}}));
    const QString before = f.caption;

    // The lookup starts the load itself. The load fails because the addendum file was never
    // written.
    EXPECT_EQ(f.store.dic_find_in_list(QStringLiteral("apple"), 1), QString());

    ASSERT_EQ(f.dialogs.calls().size(), 1);
    // The box text is a fixed prefix, then the same name as kList1, then the not-found words.
    EXPECT_EQ(f.dialogs.calls()[0].text, QStringLiteral("字典不能正确打开研究生单词文件未找到"));
    EXPECT_EQ(f.dialogs.calls()[0].icon, MsgIcon::None);
    EXPECT_EQ(f.dialogs.calls()[0].buttons, MsgButtons::Ok);
    // State 2 marks the list as failed. No pairs are kept, and the caption is restored as it is
    // after a load that succeeds.
    EXPECT_EQ(f.store.wlist_STATE[1], 2);
    EXPECT_EQ(f.store.wlist_NUM, 0);
    EXPECT_EQ(f.caption, before);

    // Failed lists stay failed: no second load, no second box.
    EXPECT_EQ(f.store.dic_find_in_list(QStringLiteral("apple"), 1), QString());
    // A direct load of a failed list also returns at once; the loading caption was still shown
    // only once.
    f.store.load_word_list(1);
    EXPECT_EQ(f.dialogs.calls().size(), 1);
    EXPECT_EQ(f.captionsOf(kListLoadingCaption), 1);
}

TEST(WordList, FailedListLeavesTheLoadedOneAnsweringUntilAnotherLoads)
{
    StoreFixture f;
    f.writeList(kList2, listPairs({{QStringLiteral("byte"), QStringLiteral("字节")}}));
    // The file named "tofel" serves list 4, as the lookup with 4 below shows.
    f.writeList(QStringLiteral("tofel"), listPairs({{QStringLiteral("abandon"), QStringLiteral("放弃")}}));
    // List 3 is missing.

    f.store.load_word_list(2);
    // List 3 fails with its own name in the box, while list 2 keeps its state of 1.
    f.store.load_word_list(3);
    ASSERT_EQ(f.dialogs.messages(), QStringList{QStringLiteral("字典不能正确打开大学6级词汇文件未找到")});
    EXPECT_EQ(f.store.wlist_STATE[3], 2);
    EXPECT_EQ(f.store.wlist_STATE[2], 1);
    // List 2's pairs stay in memory and still answer after list 3 fails.
    EXPECT_EQ(f.store.dic_find_in_list(QStringLiteral("byte"), 2), QStringLiteral("字节"));

    // A successful load gives every list of 1..5 another chance.
    EXPECT_EQ(f.store.dic_find_in_list(QStringLiteral("abandon"), 4), QStringLiteral("放弃"));
    // Loading list 4 resets the states of 2 and 3 to 0. wlist_NUM 2 is one pair plus the end slot.
    EXPECT_EQ(f.store.wlist_STATE[2], 0);
    EXPECT_EQ(f.store.wlist_STATE[3], 0);
    EXPECT_EQ(f.store.wlist_NUM, 2);
}

// A modal box lets the reading loop's 2-second tick run: it must find the list marked
// failed already, answer "" and stack no second box.
TEST(WordList, LookupWhileTheFailureBoxIsOpenAnswersAtOnce)
{
    // Runs the tick callback once, from inside the first box. std::exchange clears the callback
    // before it runs, so a box opened by the tick itself cannot run it again.
    struct TickingDialogs : FakeDialogs {
        std::function<void()> whileOpen;
        MsgResult messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override
        {
            // One tick while the first box is open.
            if (whileOpen)
                std::exchange(whileOpen, nullptr)();
            return FakeDialogs::messageBox(text, buttons, icon, title);
        }
    };
    // Built by hand instead of with StoreFixture so that the store talks to TickingDialogs. No
    // list file exists, so the load fails.
    TempProgramFolder folder;
    TickingDialogs dialogs;
    FakeShell shell;
    ErrorReporter reporter(dialogs, nullptr);
    Settings settings(folder.folder());
    DictionaryStore store(folder.folder(), dialogs, shell, reporter, settings, MainCaption{nullptr, nullptr, kTitle});
    QStringList tickAnswers;
    // The tick makes the same lookup as the test, on the same list.
    dialogs.whileOpen = [&] { tickAnswers << store.dic_find_in_list(QStringLiteral("apple"), 1); };

    EXPECT_EQ(store.dic_find_in_list(QStringLiteral("apple"), 1), QString());

    // The tick got "" and no second box was shown, so list 1 was already in state 2 when its box
    // opened.
    EXPECT_EQ(tickAnswers, QStringList{QString()});
    EXPECT_EQ(dialogs.calls().size(), 1);
}

TEST(WordList, LoadStartedDuringALoadReturnsAtOnce)
{
    StoreFixture f;
    f.writeList(kList1, listPairs({{QStringLiteral("apple"), QStringLiteral("苹果")}}));
    f.writeList(kAddendum, QString());
    f.writeList(kList2, listPairs({{QStringLiteral("byte"), QStringLiteral("字节")}}));
    QStringList nestedAnswers;
    bool nested = false;
    // Runs on every caption change. On the first loading caption it makes one nested lookup on
    // list 2, in the middle of list 1's load.
    f.onCaption = [&](const QString& text) {
        if (text == kListLoadingCaption && !nested) {
            nested = true;
            nestedAnswers << f.store.dic_find_in_list(QStringLiteral("byte"), 2);
        }
    };

    EXPECT_EQ(f.store.dic_find_in_list(QStringLiteral("apple"), 1), QStringLiteral("苹果"));

    // The nested lookup answered "" without showing a loading caption of its own, and list 1 still
    // finished loading.
    EXPECT_EQ(nestedAnswers, QStringList{QString()});
    EXPECT_EQ(f.captionsOf(kListLoadingCaption), 1);
    EXPECT_EQ(f.store.wlist_STATE[1], 1);
    EXPECT_EQ(f.store.wlist_STATE[2], 0);  // not failed: it loads on its next use
    EXPECT_EQ(f.store.dic_find_in_list(QStringLiteral("byte"), 2), QStringLiteral("字节"));
    EXPECT_TRUE(f.dialogs.calls().isEmpty());
}

}  // namespace
