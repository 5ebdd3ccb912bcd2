// Adding words to the own dictionary, and the index that answers lookups: it follows the
// loads (whole or stopped half-way) and every added word.
#include "tests/main/dictionary/store_fixture.h"

#include "platform/runtime/vb_error.h"
#include "tests/support/text_samples.h"

#include <gtest/gtest.h>

namespace {

const QString kOwnFile = QStringLiteral("字典/tovikdic29.txt");

// The add must append to the own file and make the word findable at once, with no reload. The
// double quotes inside the meaning are written into the file unchanged.
TEST(OwnWords, AddAppendsTwoQuotedRecordsInGbkAndTheWordIsFoundAtOnce)
{
    StoreFixture f;
    f.writeMainFiles({{29, mainEntry(QStringLiteral("thanks"), QStringLiteral("int. 谢谢"))}});
    // The bytes are read before loading, so the comparison below shows that the add only appended
    // after them.
    const QByteArray before = TempProgramFolder::readBytes(f.folder.path(kOwnFile));
    f.store.load_main_dic();

    f.store.add_word(QStringLiteral("Kiwi"), QStringLiteral("n. 猕猴桃 \"奇异果\""));

    // Appended, never rewritten; a double quote goes in as it is.
    const QByteArray added = QByteArray("\"[") + QByteArray("\xD3\xA2\xCE\xC4") + "]Kiwi\r\n\"\r\n\"[" +
                             QByteArray("\xD2\xE2\xD2\xE5") + "]n. " + QByteArray("\xE2\xA8\xBA\xEF\xCC\xD2") +
                             " \"" + QByteArray("\xC6\xE6\xD2\xEC\xB9\xFB") + "\"\r\n\"\r\n";
    EXPECT_EQ(TempProgramFolder::readBytes(f.folder.path(kOwnFile)), before + added);
    // Slot 1 holds "thanks" from file 29, so the new word takes slot 2. find_main_entry ignores
    // case: "KIWI" finds "Kiwi".
    ASSERT_EQ(f.store.mdic_NUM, 2);
    EXPECT_EQ(f.store.find_main_entry(QStringLiteral("KIWI")), 2);
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("kiwi")), QStringLiteral("n. 猕猴桃 \"奇异果\""));
    // has_exact_word compares the spelling exactly, unlike find_main_entry and dic_find_word.
    EXPECT_TRUE(f.store.has_exact_word(QStringLiteral("Kiwi")));
    EXPECT_FALSE(f.store.has_exact_word(QStringLiteral("kiwi")));

    // Read back, the entry is the same one.
    DictionaryStore again{f.folder.folder(), f.dialogs, f.shell, f.reporter, f.settings, MainCaption{}};
    again.load_main_dic();
    ASSERT_EQ(again.mdic_NUM, 2);
    EXPECT_EQ(again.mdic_LIST[2].word, QStringLiteral("Kiwi"));
    EXPECT_EQ(again.mdic_LIST[2].meaning, QStringLiteral("n. 猕猴桃 \"奇异果\"\r\n"));
}

TEST(OwnWords, EveryCharacterOfAnAddedWordComesBack)
{
    StoreFixture f;
    // Every main file is written empty, so each added sample takes the next slot from 1 upward.
    f.writeMainFiles({{29, QString()}});
    const QString own = f.folder.path(kOwnFile);
    f.store.load_main_dic();
    for (const TextSample& sample : textSamples()) {
        const QByteArray before = TempProgramFolder::readBytes(own);
        f.store.add_word(sample.text, QStringLiteral("n. ") + sample.text);
        // Exact bytes are compared only for samples that gbk::encode can give. The other samples
        // are checked only by the read-back below.
        if (sample.gbkOnly) {
            EXPECT_EQ(TempProgramFolder::readBytes(own).mid(before.size()),
                      gbk::encode(QStringLiteral("\"[英文]%1\r\n\"\r\n\"[意义]n. %1\r\n\"\r\n").arg(sample.text)));
        }
    }
    DictionaryStore again{f.folder.folder(), f.dialogs, f.shell, f.reporter, f.settings, MainCaption{}};
    again.load_main_dic();
    const std::vector<TextSample> samples = textSamples();
    ASSERT_EQ(again.mdic_NUM, qint16(samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) {
        // Entries come back in the order they were added, at slots 1 to n, hence i + 1.
        EXPECT_EQ(again.mdic_LIST[i + 1].word, samples[i].text) << samples[i].what;
        EXPECT_EQ(again.mdic_LIST[i + 1].meaning, QStringLiteral("n. ") + samples[i].text + QStringLiteral("\r\n"));
    }
}

TEST(OwnWords, TheOwnFileIsMadeWhenMissingAndAnEarlierEntryStaysTheAnswer)
{
    StoreFixture f;
    f.writeMainFiles({{1, mainEntry(QStringLiteral("apple"), QStringLiteral("n. 苹果"))}});
    // File 29 is removed before loading, so the load is not whole, but file 1 still gives "apple"
    // at slot 1.
    QFile::remove(f.folder.path(kOwnFile));
    f.store.load_main_dic();
    EXPECT_FALSE(f.store.mdic_OK);  // file 29 is missing
    EXPECT_EQ(f.store.find_main_entry(QStringLiteral("Apple")), 1);

    // The add creates file 29. The earlier "apple" keeps answering case-blind lookups at slot 1.
    // Both exact spellings now exist.
    f.store.add_word(QStringLiteral("APPLE"), QStringLiteral("added later"));

    EXPECT_TRUE(QFile::exists(f.folder.path(kOwnFile)));
    EXPECT_EQ(f.store.find_main_entry(QStringLiteral("apple")), 1);
    EXPECT_TRUE(f.store.has_exact_word(QStringLiteral("APPLE")));
    EXPECT_TRUE(f.store.has_exact_word(QStringLiteral("apple")));
}

TEST(OwnWords, AFullDictionaryStillTakesWordsIntoTheFileOnly)
{
    StoreFixture f;
    QString text;
    // File 1 alone fills every slot, w1 to w<kMainSlots>.
    for (int k = 1; k <= DictionaryStore::kMainSlots; ++k)
        text += mainEntry(QStringLiteral("w%1").arg(k), QStringLiteral("m%1").arg(k));
    f.writeMainFiles({{1, text}});
    f.store.load_main_dic();
    ASSERT_EQ(f.store.mdic_NUM, DictionaryStore::kMainSlots);
    const qint64 size = QFileInfo(f.folder.path(kOwnFile)).size();

    // With no slot free, the record still goes into the file. The list and count stay as they
    // were, so the lookup returns 0, and the last slot still answers an upper-case lookup.
    f.store.add_word(QStringLiteral("extra"), QStringLiteral("n. 多余"));

    EXPECT_GT(QFileInfo(f.folder.path(kOwnFile)).size(), size);
    EXPECT_EQ(f.store.mdic_NUM, DictionaryStore::kMainSlots);
    EXPECT_EQ(f.store.find_main_entry(QStringLiteral("extra")), 0);
    EXPECT_EQ(f.store.find_main_entry(QStringLiteral("W7000")), DictionaryStore::kMainSlots);
}

TEST(OwnWords, AnAddThatCannotWriteChangesNothing)
{
    StoreFixture f;
    f.writeMainFiles({});
    f.store.load_main_dic();
    // The dictionary folder is deleted after the load, so the append cannot open its file.
    QDir(f.folder.path(QStringLiteral("字典"))).removeRecursively();

    // The add throws, and neither the count nor the exact-word index took the word. The file write
    // comes before the in-memory update.
    EXPECT_THROW(f.store.add_word(QStringLiteral("kiwi"), QStringLiteral("n.")), vb::VbError);
    EXPECT_EQ(f.store.mdic_NUM, 0);
    EXPECT_FALSE(f.store.has_exact_word(QStringLiteral("kiwi")));
}

TEST(OwnWords, TheIndexFollowsEachLoadAndAStoppedLoadAnswersWithWhatItRead)
{
    StoreFixture f;
    f.writeMainFiles({{1, mainEntry(QStringLiteral("apple"), QStringLiteral("first"))},
                      {2, mainEntry(QStringLiteral("pear"), QStringLiteral("second"))}});
    // Entry 2's file is written and then deleted, so the lookup's own load stops at file 2 with
    // only file 1 read.
    QFile::remove(f.folder.path(QStringLiteral("字典/tovikdic2.txt")));
    // "pear" is missing from what was read, so its answer comes from this word list. The empty
    // addendum list is written so that its file exists.
    f.writeList(QStringLiteral("研究生单词"), listPairs({{QStringLiteral("pear"), QStringLiteral("list pear")}}));
    f.writeList(QStringLiteral("研究生单词追加"), QString());

    // No load_main_dic was called; dic_find_word loads on demand.
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("apple")), QStringLiteral("first\r\n"));
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("pear")), QStringLiteral("list pear"));

    // The next lookup loads again, now whole.
    f.writeMainFile(2, mainEntry(QStringLiteral("pear"), QStringLiteral("second")));
    // Once "pear" is in the main dictionary, the main entry is answered instead of the list's
    // meaning, and the load is now whole.
    EXPECT_EQ(f.store.dic_find_word(QStringLiteral("PEAR")), QStringLiteral("second\r\n"));
    EXPECT_TRUE(f.store.mdic_OK);
}

TEST(OwnWords, OnlyWordsAndMeaningsWithoutRecordTagsFit)
{
    // Quotes and brackets are allowed. A word or meaning is refused only when it holds one of the
    // two tags that open an entry's records.
    EXPECT_TRUE(DictionaryStore::fitsOwnDictionary(QStringLiteral("kiwi"), QStringLiteral("n. \"quoted\" [1] 猕猴桃")));
    EXPECT_FALSE(DictionaryStore::fitsOwnDictionary(QStringLiteral("ki[英文]wi"), QStringLiteral("n.")));
    EXPECT_FALSE(DictionaryStore::fitsOwnDictionary(QStringLiteral("kiwi"), QStringLiteral("n. [意义]")));
    EXPECT_FALSE(DictionaryStore::fitsOwnDictionary(QStringLiteral("kiwi"), QStringLiteral("see [英文]fruit")));
}

}  // namespace
