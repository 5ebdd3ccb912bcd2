// The display and reading filters, the not-read lists they consult and the word tests.
#include "main/reading/page_text_filter.h"
#include "main/reading/reading_filters.h"
#include "main/reading/show_filters.h"
#include "main/reading/word_tests.h"

#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>

namespace {

// One filter input and the output expected from it.
struct Case {
    QString in;
    QString out;
};

// Builds a string with one control code between two literals, since such codes cannot be written
// readably inside a literal.
QString withCode(const char* before, int code, const char* after)
{
    return QString::fromUtf8(before) + QChar(code) + QString::fromUtf8(after);
}

TEST(EnglishReadingFilter, TurnsWhatIsNotSpokenIntoSpaces)
{
    const ReadingFilters filters;
    // Brackets and the marks _ / ; * ^ < > [ ] ~ | turn into spaces, braces vanish, and CR, LF and
    // tab each become a space. Code 31 is kept but code 30 becomes a space. Common ASCII
    // punctuation stays. Spaces at either end are trimmed, so "  .  " reads as "." and ".." stays.
    const std::vector<Case> cases = {
        {QStringLiteral("Hello (world)!"), QStringLiteral("Hello  world !")},
        {QStringLiteral("a_b/c;d*e^f<g>h[i]j~k|l"), QStringLiteral("a b c d e f g h i j k l")},
        {QStringLiteral("{x}"), QStringLiteral("x")},               // codes 123-255
        {QStringLiteral("line\r\nbreak\ttab"), QStringLiteral("line  break tab")},
        {withCode("a", 31, "b"), withCode("a", 31, "b")},           // code 31 stays
        {withCode("a", 30, "b"), QStringLiteral("a b")},
        {QStringLiteral("It's 5 o'clock, \"Tom\" - #1 @ $3 & 50% + 1 = ?"),
         QStringLiteral("It's 5 o'clock, \"Tom\" - #1 @ $3 & 50% + 1 = ?")},
        {QStringLiteral(".."), QStringLiteral("..")},
        {QStringLiteral("  .  "), QStringLiteral(".")},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that the filter sets the count itself: none of these inputs holds a
        // double-byte character, so it must end at 0.
        qint16 count = -1;
        EXPECT_EQ(filters.EN_readflt_0(c.in, count), c.out) << c.in.toStdString();
        EXPECT_EQ(count, 0) << c.in.toStdString();
    }
}

TEST(EnglishReadingFilter, CountsChineseCharactersExceptForALoneFullStop)
{
    const ReadingFilters filters;
    qint16 count = 7;
    // Each double-byte character is counted and removed: "apple 苹果" gives 2, and the space left in
    // front of it is trimmed away.
    EXPECT_EQ(filters.EN_readflt_0(QStringLiteral("apple 苹果"), count), QStringLiteral("apple"));
    EXPECT_EQ(count, 2);
    // Full-width marks are double-byte characters too.
    EXPECT_EQ(filters.EN_readflt_0(QStringLiteral("Yes，OK！"), count), QStringLiteral("Yes OK"));
    EXPECT_EQ(count, 2);

    // A lone full stop, full-width or ASCII, reads as nothing and is not counted, so count keeps
    // its 7.
    count = 7;
    EXPECT_EQ(filters.EN_readflt_0(QStringLiteral("。"), count), QString());
    EXPECT_EQ(filters.EN_readflt_0(QStringLiteral("."), count), QString());
    EXPECT_EQ(count, 7);
}

TEST(ChineseReadingFilter, KeepsChineseAndDropsAPhoneticTranscriptionInFront)
{
    const ReadingFilters filters;
    // A bracketed transcription or Latin text in front of the Chinese is dropped. Full-width
    // commas, semicolons, quotes, parentheses and 、 each become one space, and trailing spaces are
    // trimmed. Any text made only of full stops reads as nothing.
    const std::vector<Case> cases = {
        {QStringLiteral("[ai] 苹果，香蕉"), QStringLiteral("苹果 香蕉")},
        {QStringLiteral("n. 苹果；苹果树"), QStringLiteral("苹果 苹果树")},
        {QStringLiteral("“你好”（问候）、再见！"), QStringLiteral("你好  问候  再见")},
        {QStringLiteral("This is a book 这是一本书。"), QStringLiteral("这是一本书")},
        {QStringLiteral("．"), QString()},
        {QStringLiteral("."), QString()},
        {QStringLiteral("。"), QString()},
        {QStringLiteral("。。"), QString()},
        // Double-byte marks outside the list stay: the not-read list is for them.
        {QStringLiteral("《读者》"), QStringLiteral("《读者》")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filters.CN_readflt_0(c.in), c.out) << c.in.toStdString();
}

TEST(EnglishShowFilter, KeepsTheEnglishPartOfASentence)
{
    // English show text: Chinese characters are removed and the rest is trimmed. "中文 and 中文" keeps
    // only "and", and text starting with Chinese keeps nothing. Up to three trailing "/" are cut.
    // Each run of line breaks becomes one space, while ordinary double spaces stay. Square
    // brackets and code 1 become spaces, and a text of dots alone gives nothing.
    const std::vector<Case> cases = {
        {QStringLiteral("This is a book. 这是一本书。"), QStringLiteral("This is a book.")},
        {QStringLiteral("This is a book 这是一本书。"), QStringLiteral("This is a book")},
        {QStringLiteral("1/2/3//"), QStringLiteral("1/2/3")},
        {QStringLiteral("a/ / / /"), QStringLiteral("a/")},  // three trailing "/" at most
        {QStringLiteral("这是。"), QString()},
        {QStringLiteral("..."), QString()},
        {QStringLiteral("Hello\r\n\r\nworld"), QStringLiteral("Hello world")},
        {QStringLiteral("two  spaces"), QStringLiteral("two  spaces")},
        {QStringLiteral("[ai]apple"), QStringLiteral("ai apple")},
        {withCode("a", 1, "b"), QStringLiteral("a b")},
        {QStringLiteral("中文 and 中文"), QStringLiteral("and")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EN_showflt_0(c.in), c.out) << c.in.toStdString();
}

TEST(ChineseShowFilter, KeepsTheChinesePartWithTheTranscriptionFirst)
{
    // Chinese show text: a bracketed transcription is moved in front of the Chinese, and Latin
    // words between Chinese parts are dropped. A leading punctuation mark such as “ or ， is
    // removed, but the closing ” stays. A lone 。 or a text with no Chinese gives nothing.
    const std::vector<Case> cases = {
        {QStringLiteral("apple [ai] an apple 苹果，香蕉"), QStringLiteral("[ai]苹果，香蕉")},
        {QStringLiteral("This is a book 这是一本书。"), QStringLiteral("这是一本书。")},
        {QStringLiteral("你好 world\r\n世界"), QStringLiteral("你好 世界")},
        // The first character is dropped only when it is punctuation.
        {QStringLiteral("你好"), QStringLiteral("你好")},
        {QStringLiteral("“你好”"), QStringLiteral("你好”")},
        {QStringLiteral("，\r\n你好"), QStringLiteral("你好")},
        {QStringLiteral("。"), QString()},
        {QStringLiteral("好"), QStringLiteral("好")},
        {QStringLiteral("Hello."), QString()},
        // A "]" in front of the first "[" is no bracketed part.
        {QStringLiteral("]好[x"), QStringLiteral("]好[")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CN_showflt_0(c.in), c.out) << c.in.toStdString();
}

TEST(OptionShowFilter, JoinsLinesAndKeepsEverythingElse)
{
    // Option show text: every CR and LF becomes a space, so a CRLF makes two. Braces and Chinese
    // are kept, and the ends are trimmed. A space at the front and code 1 at the end are both
    // trimmed.
    const std::vector<Case> cases = {
        {QStringLiteral("A.am\r\n"), QStringLiteral("A.am")},
        {QStringLiteral("B.{is}\r\n\r\n  x"), QStringLiteral("B.{is}   x")},
        {QStringLiteral("C.苹果\rD\nE"), QStringLiteral("C.苹果 D E")},
        {withCode(" D.be", 1, ""), QStringLiteral("D.be")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EN_showflt_1(c.in), c.out) << c.in.toStdString();
}

TEST(PageTextFilter, KeepsEnglishForTheVoice)
{
    // The page reader's English filter: a hyphen, parentheses and the marks | _ / < > [ ] and tab
    // become spaces, but { } ~ * ; stay. Chinese and full-width marks are dropped. Text left as a
    // lone full stop reads as nothing, while ".." stays.
    const std::vector<Case> cases = {
        {QStringLiteral("well-known (word)"), QStringLiteral("well known  word")},
        {QStringLiteral("你好，world。"), QStringLiteral("world")},
        {QStringLiteral("a|b_c/d<e>f[g]h\ti"), QStringLiteral("a b c d e f g h i")},
        {QStringLiteral("{braces} ~ * ; stay"), QStringLiteral("{braces} ~ * ; stay")},
        {QStringLiteral("."), QString()},
        {QStringLiteral("。"), QString()},
        {QStringLiteral(".."), QStringLiteral("..")},
        {QStringLiteral("中文。"), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(net_EN_readflt_0(c.in), c.out) << c.in.toStdString();
}

TEST(Dispatchers, OnlyFilterZeroExists)
{
    const ReadingFilters filters;
    const QString text = QStringLiteral("This is a book 这是一本书。");
    qint16 count = 5;
    // The count becomes 6 rather than 5 + 6: the five Chinese characters and the full-width 。 are
    // counted, and the count is set, not added to.
    EXPECT_EQ(filters.en_READflter(0, text, count), QStringLiteral("This is a book"));
    EXPECT_EQ(count, 6);
    EXPECT_EQ(filters.cn_READflter(0, text), QStringLiteral("这是一本书"));
    EXPECT_EQ(filters.en_SHOWflter(0, text), QStringLiteral("This is a book"));
    EXPECT_EQ(filters.cn_SHOWflter(0, text), QStringLiteral("这是一本书。"));

    count = 5;
    // Any index other than 0 gives an empty text and leaves the count untouched.
    EXPECT_EQ(filters.en_READflter(1, text, count), QString());
    EXPECT_EQ(count, 5);
    EXPECT_EQ(filters.cn_READflter(1, text), QString());
    EXPECT_EQ(filters.en_SHOWflter(-1, text), QString());
    EXPECT_EQ(filters.cn_SHOWflter(2, text), QString());
}

TEST(WordTests, SingleWordAndWordBoundary)
{
    // A word is non-empty text that, once trimmed, has no space left in it. A tab does not split
    // words, so "a\tb" still counts as one word.
    EXPECT_TRUE(get_ISword(QStringLiteral("  apple ")));
    EXPECT_TRUE(get_ISword(QStringLiteral("a\tb")));  // a tab separates nothing
    EXPECT_FALSE(get_ISword(QStringLiteral("ice cream")));
    EXPECT_FALSE(get_ISword(QString()));
    EXPECT_FALSE(get_ISword(QStringLiteral("   ")));

    for (QChar c : QStringLiteral("xXaZ"))
        EXPECT_FALSE(isAIDED_WORD(c)) << QString(c).toStdString();
    // Every character tried here that is not an ASCII letter is a word boundary, including digits,
    // space, CR, full-width letters and Chinese.
    for (QChar c : QStringLiteral("[3，Ａ中 '\r@`{"))
        EXPECT_TRUE(isAIDED_WORD(c)) << QString(c).toStdString();
}

TEST(NotReadLists, LoadTheFirst100CharactersOfEachFile)
{
    TempProgramFolder tmp;
    ReadingFilters filters;

    // Missing files: empty lists, silently.
    filters.opennot_readENGLISH(tmp.folder());
    filters.opennot_readCHINESE(tmp.folder());
    EXPECT_EQ(filters.notread_EN.size(), 0);
    EXPECT_EQ(filters.notread_CN.size(), 0);

    // An empty English list file gives an empty list. The Chinese file holds 300 different
    // characters, of which only the first 100 are loaded.
    tmp.writeGbk(QStringLiteral("配置/英文非读字符.txt"), QString());
    QString long300;
    for (int i = 0; i < 300; ++i)
        long300 += QChar(0x4E00 + i);
    tmp.writeGbk(QStringLiteral("配置/中文非读字符.txt"), long300);
    filters.opennot_readENGLISH(tmp.folder());
    filters.opennot_readCHINESE(tmp.folder());
    EXPECT_EQ(filters.notread_EN.size(), 0);
    EXPECT_EQ(filters.notread_CN.size(), 100);
    // The boundary of the 100-character limit: the character at index 99 is in the list, and the
    // one at index 100 is not.
    EXPECT_TRUE(filters.not_readCHINESE(QChar(0x4E00 + 99)));
    EXPECT_FALSE(filters.not_readCHINESE(QChar(0x4E00 + 100)));
}

TEST(NotReadLists, SilenceTheirCharactersInTheReadingFilters)
{
    TempProgramFolder tmp;
    // The file is taken character by character, so its own CR and LF join "a" in the list.
    tmp.writeGbk(QStringLiteral("配置/英文非读字符.txt"), QStringLiteral("a\r\n"));
    tmp.writeGbk(QStringLiteral("配置/中文非读字符.txt"), QStringLiteral("《》"));
    ReadingFilters filters;
    filters.opennot_readENGLISH(tmp.folder());
    filters.opennot_readCHINESE(tmp.folder());
    ASSERT_EQ(filters.notread_EN.size(), 3);  // "a", CR and LF
    EXPECT_TRUE(filters.not_readENGLISH(u'\r'));
    EXPECT_FALSE(filters.not_readENGLISH(u'A'));  // case-sensitive

    qint16 count = 0;
    // "banana" loses each "a" to a space, and CR and LF each become a space: "b n n " plus two
    // spaces gives three spaces before "Apple". The capital A is not in the list, so it is kept.
    EXPECT_EQ(filters.EN_readflt_0(QStringLiteral("banana\r\nApple"), count), QStringLiteral("b n n   Apple"));
    // 《 and 》 from the Chinese list become spaces; the leading one is trimmed away and the inner
    // one separates 读者 from 杂志.
    EXPECT_EQ(filters.CN_readflt_0(QStringLiteral("《读者》杂志")), QStringLiteral("读者 杂志"));
    // The lists belong to their own language.
    EXPECT_EQ(filters.CN_readflt_0(QStringLiteral("a中")), QStringLiteral("中"));
    EXPECT_EQ(filters.EN_readflt_0(QStringLiteral("《x》"), count), QStringLiteral("x"));
}

}  // namespace
