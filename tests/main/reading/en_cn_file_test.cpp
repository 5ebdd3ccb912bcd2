// English-Chinese word-list files and the texts their records are read with.
#include "main/reading/en_cn_file.h"
#include "main/reading/item_texts.h"
#include "main/reading/reading_filters.h"

#include "platform/runtime/vb_error.h"
#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>

namespace {

using Records = std::vector<std::pair<QString, QString>>;

// Flattens each parsed record into an (english, chinese) pair so that whole record lists can be
// compared with EXPECT_EQ and printed when they differ.
Records parsed(const QString& text)
{
    Records out;
    for (const en_cn_RECORD& r : parse_en_cn_records(text))
        out.emplace_back(r.english, r.chinese);
    return out;
}

TEST(EnCnFile, ReadsEnglishAndChineseFieldsInTurn)
{
    const Records applePear = {{QStringLiteral("apple"), QStringLiteral("苹果")}, {QStringLiteral("pear"), QStringLiteral("梨")}};
    // Fields are taken in order and alternate English and Chinese, so a CRLF between records only
    // separates fields like a comma does.
    EXPECT_EQ(parsed(QStringLiteral("\"apple\",\"苹果\"\r\n\"pear\",\"梨\"\r\n")), applePear);
    // Blank lines and unquoted fields.
    EXPECT_EQ(parsed(QStringLiteral("\r\n\"apple\",\"苹果\"\r\n\r\n\r\npear,梨")), applePear);
    // Two pairs on one line, and one pair across two lines.
    EXPECT_EQ(parsed(QStringLiteral("\"apple\",\"苹果\",\"pear\"\r\n\"梨\"")), applePear);
    // A quoted field keeps its commas.
    EXPECT_EQ(parsed(QStringLiteral("\"look up, find\",\"查找，查阅\"")),
              (Records{{QStringLiteral("look up, find"), QStringLiteral("查找，查阅")}}));
}

// After an empty field the next non-empty field takes the English slot again, so "", 苹果, apple
// gives English 苹果 and Chinese apple. A trailing English field still makes a record, with an empty
// Chinese.
TEST(EnCnFile, EmptyFieldsAreSkippedAndTheNextFieldIsEnglishAgain)
{
    EXPECT_EQ(parsed(QStringLiteral("\"\",\"苹果\"\r\n\"apple\"\r\n")),
              (Records{{QStringLiteral("苹果"), QStringLiteral("apple")}}));
    // A last English field without its Chinese.
    EXPECT_EQ(parsed(QStringLiteral("\"apple\",\"苹果\"\r\n\"pear\"\r\n")),
              (Records{{QStringLiteral("apple"), QStringLiteral("苹果")}, {QStringLiteral("pear"), QString()}}));
    EXPECT_TRUE(parsed(QString()).empty());
    // Blank lines, a line of spaces and an empty quoted field give no fields at all, so the text
    // has no records.
    EXPECT_TRUE(parsed(QStringLiteral("\r\n\r\n  \r\n\"\"\r\n")).empty());
}

TEST(EnCnFile, ReadsAt600RecordsFromAGbkFile)
{
    TempProgramFolder tmp;
    QString text;
    for (int i = 1; i <= 700; ++i)
        text += QStringLiteral("\"word%1\",\"词%1\"\r\n").arg(i);
    // Seven hundred records, written in GBK under the lessons' folder, are read back with their
    // Chinese intact.
    const QString path = tmp.writeGbk(QStringLiteral("文本/单词第1课A.txt"), text);

    const std::vector<en_cn_RECORD> records = read_en_cn_file(path);
    // Reading stops at 600 records; the rest of the file is left unread without an error.
    ASSERT_EQ(records.size(), 600u);
    EXPECT_EQ(records.front().english, QStringLiteral("word1"));
    EXPECT_EQ(records.back().english, QStringLiteral("word600"));
    EXPECT_EQ(records.back().chinese, QStringLiteral("词600"));

    // A missing file raises VbError number 53. FAIL only runs if read_en_cn_file returns normally.
    try {
        read_en_cn_file(tmp.path(QStringLiteral("文本/missing.txt")));
        FAIL() << "a missing file reads";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

TEST(EnCnFile, AUtf8WordListReadsAsItsEditorWroteIt)
{
    TempProgramFolder tmp;
    // UTF-8 bytes with LF line ends and accented Latin letters must come back unchanged, so the
    // reader does not decode every file as GBK.
    const QString path = tmp.writeBytes(QStringLiteral("文本/单词.txt"),
                                        QStringLiteral("\"café\",\"咖啡馆\"\n\"naïve\",\"天真的\"\n").toUtf8());
    const std::vector<en_cn_RECORD> records = read_en_cn_file(path);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].english, QStringLiteral("café"));
    EXPECT_EQ(records[1].chinese, QStringLiteral("天真的"));
}

TEST(EnCnTexts, TheWordListMeaningWinsOverTheFilesChinese)
{
    const ReadingFilters filters;
    // Starting count at 9 shows that make_en_cn_texts sets the count rather than adding to it:
    // "apple" holds no Chinese, so it ends at 0.
    qint16 count = 9;
    QStringList asked;
    // The lookup records every word it is asked for and only knows "apple"; an empty answer means
    // the word is unknown.
    auto wordList = [&](const QString& word) {
        asked << word;
        return word == u"apple" ? QStringLiteral("n. 苹果；苹果树") : QString();
    };

    const ItemTexts apple = make_en_cn_texts({QStringLiteral("apple"), QStringLiteral("苹果")}, filters, count, wordList);
    EXPECT_EQ(apple.en_SHOWtxt, QStringLiteral("apple"));
    EXPECT_EQ(apple.en_READtxt, QStringLiteral("apple"));
    EXPECT_EQ(apple.cn_SHOWtxt, QStringLiteral("n. 苹果；苹果树"));
    EXPECT_EQ(apple.cn_READtxt, QStringLiteral("苹果 苹果树"));
    EXPECT_EQ(count, 0);

    // The lookup gets the reading text; unknown words keep the file's Chinese.
    const ItemTexts phrase =
        make_en_cn_texts({QStringLiteral("(to) look up 查"), QStringLiteral("[lʊk] 查找")}, filters, count, wordList);
    // The lookup gets the English reading text, not the file's field: each parenthesis turns into
    // a space and the Chinese 查 is dropped, giving "to  look up" with two spaces.
    EXPECT_EQ(asked.last(), QStringLiteral("to  look up"));
    EXPECT_EQ(phrase.en_SHOWtxt, QStringLiteral("(to) look up 查"));
    EXPECT_EQ(phrase.cn_SHOWtxt, QStringLiteral("[lʊk] 查找"));
    EXPECT_EQ(phrase.cn_READtxt, QStringLiteral("查找"));
    // The count is 1 because the English field held the one Chinese character 查.
    EXPECT_EQ(count, 1);

    // With no Chinese in the record and no hit in the word list, both Chinese texts stay empty.
    const ItemTexts bare = make_en_cn_texts({QStringLiteral("pear"), QString()}, filters, count, wordList);
    EXPECT_TRUE(bare.cn_SHOWtxt.isEmpty());
    EXPECT_TRUE(bare.cn_READtxt.isEmpty());
}

}  // namespace
