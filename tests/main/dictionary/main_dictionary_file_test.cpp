// One own-dictionary file read from its bytes, as the files arrive: GBK.
#include "main/dictionary/main_dictionary_file.h"
#include "platform/runtime/gbk_codec.h"
#include "tests/main/dictionary/store_fixture.h"

#include <gtest/gtest.h>

namespace {

using Entries = QList<QPair<QString, QString>>;

// Each record is a quoted tag plus text, closed by CRLF, a quote and CRLF; wordRecord builds the
// same shape with the word tag.
QString meaningRecord(const QString& meaning)
{
    return QStringLiteral("\"[意义]") + meaning + QStringLiteral("\r\n\"\r\n");
}
QString wordRecord(const QString& word) { return QStringLiteral("\"[英文]") + word + QStringLiteral("\r\n\"\r\n"); }

// Encodes the text as GBK and reads it into room slots plus slot 0; entries are read back from
// index 1 up to the count, so slot 0 is never compared.
Entries read(const QString& text, int room)
{
    std::vector<dic_ENTRY> list(static_cast<size_t>(room) + 1);
    qint16 count = 0;
    readMainDictionaryBytes(gbk::encode(text), list, count);
    Entries out;
    for (int k = 1; k <= count; ++k)
        out.append({list[k].word, list[k].meaning});
    return out;
}

TEST(MainDictionaryFile, EachWordAndMeaningStaysBetweenItsTags)
{
    const struct {
        const char* name;
        QString text;
        Entries expected;
    } cases[] = {
        {"well-formed", mainEntry(QStringLiteral(" apple "), QStringLiteral("n. 苹果")) + mainEntry(QStringLiteral("pear"), QString()),
         {{QStringLiteral("apple"), QStringLiteral("n. 苹果\r\n")}, {QStringLiteral("pear"), QStringLiteral("\r\n")}}},
        {"meanings with no word after the last word",
         mainEntry(QStringLiteral("apple"), QStringLiteral("m1")) + meaningRecord(QStringLiteral("m2")) +
             meaningRecord(QStringLiteral("m3")),
         {{QStringLiteral("apple"), QStringLiteral("m1\r\n")}, {QString(), QStringLiteral("m2\r\n")},
          {QString(), QStringLiteral("m3\r\n")}}},
        {"two words in a row", wordRecord(QStringLiteral("a")) + mainEntry(QStringLiteral("b"), QStringLiteral("m")),
         {{QStringLiteral("b"), QStringLiteral("m\r\n")}}},
        {"meaning tags that touch", mainEntry(QStringLiteral("w"), QStringLiteral("[意义][意义]")),
         {{QStringLiteral("w"), QString()}, {QString(), QString()}, {QString(), QStringLiteral("\r\n")}}},
    };
    // In these cases the word is trimmed and the meaning keeps its CRLF. A meaning with no word
    // before it becomes an entry with an empty word, and a word with no meaning is dropped in
    // favour of the next word.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.text, DictionaryStore::kMainSlots), c.expected);
    }
}

// The shape that once made each later entry copy the whole file: memory stays within the
// file's own size, and reading stops at the last slot.
TEST(MainDictionaryFile, EntriesNeverHoldMoreThanTheFile)
{
    QString text = mainEntry(QStringLiteral("apple"), QStringLiteral("n. 苹果"));
    for (int k = 1; k <= 2000; ++k)
        text += meaningRecord(QStringLiteral("meaning %1").arg(k));

    // 2001 entries means one for the word and one for each of the 2000 extra meanings; together
    // they must hold no more characters than the text itself.
    const Entries all = read(text, DictionaryStore::kMainSlots);
    ASSERT_EQ(all.size(), 2001);
    EXPECT_EQ(all.back(), (QPair<QString, QString>{QString(), QStringLiteral("meaning 2000\r\n")}));
    qsizetype held = 0;
    for (const auto& [word, meaning] : all)
        held += word.size() + meaning.size();
    EXPECT_LE(held, text.size());

    // With room for 5, reading stops after five entries.
    EXPECT_EQ(read(text, 5).size(), 5);
}

}  // namespace
