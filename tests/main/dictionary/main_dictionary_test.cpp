// The own dictionary: its 29 files, the lookup and its fall-back to word list 1.
#include "tests/main/dictionary/store_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(MainDictionary, LoadsEveryFileWithTheMeaningsOwnLineEnd)
{
    StoreFixture f;
    f.writeMainFiles({
        {1, mainEntry(QStringLiteral("  apple "), QStringLiteral("n. 苹果\r\nAn apple a day.")) +
                mainEntry(QStringLiteral("pear"), QStringLiteral("n. 梨"))},
        {29, mainEntry(QStringLiteral("kiwi"), QStringLiteral("n. 猕猴桃"))},
    });
    // The caption is saved so the check below can see the loading caption replaced by the old one
    // again.
    const QString before = f.caption;

    f.store.load_main_dic();

    EXPECT_TRUE(f.store.mdic_OK);
    ASSERT_EQ(f.store.mdic_NUM, 3);
    EXPECT_EQ(f.store.mdic_LIST[1].word, QStringLiteral("apple"));
    EXPECT_EQ(f.store.mdic_LIST[1].meaning, QStringLiteral("n. 苹果\r\nAn apple a day.\r\n"));
    EXPECT_EQ(f.store.mdic_LIST[2].word, QStringLiteral("pear"));
    EXPECT_EQ(f.store.mdic_LIST[2].meaning, QStringLiteral("n. 梨\r\n"));  // the last entry of its file
    EXPECT_EQ(f.store.mdic_LIST[3].word, QStringLiteral("kiwi"));
    // The caption shown during the load is followed by the caption from before the load.
    EXPECT_EQ(f.captionsShown, (QStringList{kMainLoadingCaption, before}));

    // Loaded once per run.
    f.store.load_main_dic();
    EXPECT_EQ(f.captionsShown.size(), 2);
    EXPECT_TRUE(f.dialogs.calls().isEmpty());
}

TEST(MainDictionary, LookupIgnoresCaseAndTheEarlierFileWins)
{
    StoreFixture f;
    f.writeMainFiles({
        {3, mainEntry(QStringLiteral("Apple"), QStringLiteral("from file 3"))},
        {7, mainEntry(QStringLiteral("apple"), QStringLiteral("from file 7")) +
                mainEntry(QStringLiteral("Read"), QStringLiteral("v. 读"))},
    });
    f.writeList(QStringLiteral("研究生单词"), listPairs({{QStringLiteral("pear"), QStringLiteral("梨 (list)")}}));
    f.writeList(QStringLiteral("研究生单词追加"), QString());

    // Both files hold the word with different case; the lookup ignores case, and file 3, read
    // first, wins.
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("APPLE")), QStringLiteral("from file 3\r\n"));
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("read")), QStringLiteral("v. 读\r\n"));
    // Not in the dictionary: word list 1 answers.
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("Pear")), QStringLiteral("梨 (list)"));
    // The dictionary's own lookup does not trim; the list's does.
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral(" read ")), QString());
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral(" pear ")), QStringLiteral("梨 (list)"));
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("plum")), QString());
    EXPECT_TRUE(f.dialogs.calls().isEmpty());
}

TEST(MainDictionary, EmptyWordStillLoadsTheDictionaryButAnswersNothing)
{
    StoreFixture f;
    f.writeMainFiles({{1, mainEntry(QString(), QStringLiteral("an entry without a word"))}});
    // Even an empty word loads the dictionary, though nothing is answered.
    EXPECT_EQ(f.store.dic_find_word(QString()), QString());
    EXPECT_TRUE(f.store.mdic_OK);
    EXPECT_EQ(f.store.mdic_NUM, 1);
    EXPECT_EQ(f.store.wlist_STATE[1], 0);  // the list is not consulted for an empty word
}

TEST(MainDictionary, WithoutFile29EveryLookupReloadsTheOthers)
{
    StoreFixture f;
    f.writeMainFiles({{1, mainEntry(QStringLiteral("apple"), QStringLiteral("old"))}});
    // Without file 29 the load never sets mdic_OK, yet keeps what file 1 gave.
    QFile::remove(f.folder.path(QStringLiteral("字典/tovikdic29.txt")));
    f.writeList(QStringLiteral("研究生单词"), QString());
    f.writeList(QStringLiteral("研究生单词追加"), QString());

    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("apple")), QStringLiteral("old\r\n"));
    EXPECT_FALSE(f.store.mdic_OK);
    EXPECT_EQ(f.store.mdic_NUM, 1);

    // A changed file 1 shows up on the next lookup, because each lookup loads again. The loading
    // caption is counted twice, and the caption ends as the title plus the lesson name.
    f.writeMainFile(1, mainEntry(QStringLiteral("apple"), QStringLiteral("new")));
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("apple")), QStringLiteral("new\r\n"));
    EXPECT_EQ(f.captionsOf(kMainLoadingCaption), 2);
    EXPECT_EQ(f.caption, kTitle + QStringLiteral("    lesson.txt"));
    EXPECT_TRUE(f.dialogs.calls().isEmpty());  // silent
}

// Records whose tags leave no room for a word or a meaning: the load ends silently at
// that file, keeps what the earlier files gave, and is tried again on the next use.
TEST(MainDictionary, MalformedFileEndsTheLoadSilently)
{
    const QString word = QStringLiteral("[英文]");
    const QString meaning = QStringLiteral("[意义]");
    const QList<QPair<const char*, QString>> cases = {
        {"meaning tag inside the word's record", u'"' + word + u'"' + meaning + QStringLiteral("m\r\n\"\r\n")},
        {"file ends right after the meaning tag", u'"' + word + QStringLiteral("w\r\n\"\r\n\"") + meaning},
        {"word tag right after the meaning tag",
         u'"' + word + QStringLiteral("w\r\n\"\r\n\"") + meaning + word + QStringLiteral("x\r\n\"\r\n\"") + meaning +
             QStringLiteral("y\r\n\"\r\n")},
    };
    // Each shape gets a fresh fixture, with a good file 1 and the malformed text as file 2. The
    // count stays at file 1's single entry and the caption ends as before.
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        StoreFixture f;
        f.writeMainFiles({{1, mainEntry(QStringLiteral("apple"), QStringLiteral("n. 苹果"))}});
        f.writeMainFile(2, text);
        const QString before = f.caption;

        f.store.load_main_dic();

        EXPECT_FALSE(f.store.mdic_OK);
        EXPECT_EQ(f.store.mdic_NUM, 1);
        EXPECT_EQ(f.store.mdic_LIST[1].word, QStringLiteral("apple"));
        EXPECT_EQ(f.caption, before);
        EXPECT_TRUE(f.dialogs.calls().isEmpty());
    }
}

// A file whose last word is followed by many meaning records and no further word: each
// meaning stays its own, nothing spans the other records, and the file after it loads.
TEST(MainDictionary, MeaningsWithoutAWordTakeNoMoreThanTheFile)
{
    StoreFixture f;
    QString hostile = mainEntry(QStringLiteral("apple"), QStringLiteral("n. 苹果"));
    for (int k = 1; k <= 300; ++k)
        hostile += QStringLiteral("\"[意义]extra meaning %1\r\n\"\r\n").arg(k);
    f.writeMainFiles({{1, hostile}, {2, mainEntry(QStringLiteral("pear"), QStringLiteral("n. 梨"))}});

    f.store.load_main_dic();

    EXPECT_TRUE(f.store.mdic_OK);
    // 302 entries: apple, then 300 entries with empty words and their own meanings, then pear from
    // file 2.
    ASSERT_EQ(f.store.mdic_NUM, 302);
    EXPECT_EQ(f.store.mdic_LIST[1].word, QStringLiteral("apple"));
    EXPECT_EQ(f.store.mdic_LIST[1].meaning, QStringLiteral("n. 苹果\r\n"));
    EXPECT_EQ(f.store.mdic_LIST[301].word, QString());
    EXPECT_EQ(f.store.mdic_LIST[301].meaning, QStringLiteral("extra meaning 300\r\n"));
    EXPECT_EQ(f.store.mdic_LIST[302].word, QStringLiteral("pear"));
    qsizetype kept = 0;
    for (int k = 1; k <= 301; ++k)
        kept += f.store.mdic_LIST[k].word.size() + f.store.mdic_LIST[k].meaning.size();
    EXPECT_LE(kept, hostile.size());
}

TEST(MainDictionary, KeepsTheFirst7000EntriesAndReadsOn)
{
    StoreFixture f;
    QString first;
    for (int k = 1; k <= 7001; ++k)
        first += mainEntry(QStringLiteral("w%1").arg(k), QStringLiteral("m%1").arg(k));
    f.writeMainFiles({{1, first}, {2, mainEntry(QStringLiteral("later"), QStringLiteral("m"))}});
    f.writeList(QStringLiteral("研究生单词"), QString());
    f.writeList(QStringLiteral("研究生单词追加"), QString());

    // Only 7000 entries of file 1 are kept. The lookup ignores case, "w7001" and file 2's word are
    // not found, and mdic_OK is still set. The empty word lists ensure a miss finds nothing in the
    // fall-back either.
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("W7000")), QStringLiteral("m7000\r\n"));
    EXPECT_TRUE(f.store.mdic_OK);
    EXPECT_EQ(f.store.mdic_NUM, 7000);
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("w7001")), QString());
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("later")), QString());
}

TEST(MainDictionary, LoadStartedDuringALoadReturnsAtOnce)
{
    StoreFixture f;
    f.writeMainFiles({{1, mainEntry(QStringLiteral("apple"), QStringLiteral("n. 苹果"))}});
    QString nestedAnswer = QStringLiteral("unset");
    // When the loading caption first appears, the hook starts a second load in the middle of the
    // first and records whether the dictionary counted as loaded when that call returned.
    f.onCaption = [&f, &nestedAnswer](const QString& text) {
        if (text == kMainLoadingCaption && nestedAnswer == QStringLiteral("unset")) {
            nestedAnswer = QStringLiteral("running");
            f.store.load_main_dic();
            nestedAnswer = f.store.mdic_OK ? QStringLiteral("loaded") : QStringLiteral("not loaded");
        }
    };

    f.store.load_main_dic();

    // The nested call returned before anything was loaded, the loading caption appeared once, and
    // the outer load still finished.
    EXPECT_EQ(nestedAnswer, QStringLiteral("not loaded"));
    EXPECT_EQ(f.captionsOf(kMainLoadingCaption), 1);
    EXPECT_TRUE(f.store.mdic_OK);
    EXPECT_EQ(f.store.mdic_NUM, 1);
}

TEST(DictionaryMessages, NoSpeechEngineAndOnlineDictionary)
{
    StoreFixture f;
    f.settings.set(Setting::OnlineDictionary, QStringLiteral("https://dict.test/"));

    // The message about the missing speech engine is a critical message with an OK button only.
    f.store.dic_no_TTS();
    ASSERT_EQ(f.dialogs.calls().size(), 1);
    EXPECT_EQ(f.dialogs.calls()[0].text, QStringLiteral("系统没有安装TTS驱动器，无法读文本。"));
    EXPECT_EQ(f.dialogs.calls()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(f.dialogs.calls()[0].buttons, MsgButtons::Ok);

    // The online dictionary opens the address held in the OnlineDictionary setting, unchanged.
    f.store.open_net_dic();
    EXPECT_EQ(f.shell.opened, QStringList{QStringLiteral("https://dict.test/")});
}

}  // namespace
