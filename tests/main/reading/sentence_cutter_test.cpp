// Sentence reading: the cut of the text box's text and the texts of one sentence.
#include "main/reading/item_texts.h"
#include "main/reading/reading_filters.h"
#include "main/reading/sentence_cutter.h"

#include "platform/runtime/vb_error.h"
#include "tests/support/box_text.h"

#include <gtest/gtest.h>

namespace {

// Turns each record's start-to-end range back into the text it covers.
QStringList sentencesOf(const QString& text)
{
    QStringList out;
    for (const read_record& r : cut_sentences(text))
        out << text.mid(r.start, r.end - r.start);
    return out;
}

TEST(SentenceCutter, CutsBehindEveryTerminator)
{
    struct Case {
        QString text;
        QStringList sentences;
    };
    // A cut falls right behind each terminator, including the colon and the full-width 。？！．, so a
    // following space starts the next sentence, each dot of ... stands alone, text after the last
    // terminator forms a last sentence, English running into Chinese with no terminator stays one
    // sentence, and an empty text has none.
    const std::vector<Case> cases = {
        {QStringLiteral("Hello. World"), {QStringLiteral("Hello."), QStringLiteral(" World")}},
        {QStringLiteral("你好。世界。"), {QStringLiteral("你好。"), QStringLiteral("世界。")}},
        {QStringLiteral("Wait... What?"),
         {QStringLiteral("Wait."), QStringLiteral("."), QStringLiteral("."), QStringLiteral(" What?")}},
        {QStringLiteral("Time: 10:30."), {QStringLiteral("Time:"), QStringLiteral(" 10:"), QStringLiteral("30.")}},
        {QStringLiteral("A! B？C！D．E"),
         {QStringLiteral("A!"), QStringLiteral(" B？"), QStringLiteral("C！"), QStringLiteral("D．"), QStringLiteral("E")}},
        {QStringLiteral("no terminator at all"), {QStringLiteral("no terminator at all")}},
        {QStringLiteral("This is a book. 这是一本书。"), {QStringLiteral("This is a book."), QStringLiteral(" 这是一本书。")}},
        {QStringLiteral("This is a book 这是一本书。"), {QStringLiteral("This is a book 这是一本书。")}},
        {QStringLiteral("?"), {QStringLiteral("?")}},
        {QString(), {}},
        // Line breaks belong to the sentence behind them, counted as the box counts them.
        {boxText(QStringLiteral("One.\nTwo.\n")), {QStringLiteral("One."), QStringLiteral("\r\nTwo."), QStringLiteral("\r\n")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sentencesOf(c.text), c.sentences) << c.text.toStdString();

    // boxText gives One. CR LF Two.; the second record starts at the CR, index 4, and ends after
    // Two. at 10.
    const std::vector<read_record> r = cut_sentences(boxText(QStringLiteral("One.\nTwo.")));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].start, 4);
    EXPECT_EQ(r[1].end, 10);
}

TEST(SentenceCutter, StopsAt599Sentences)
{
    QString text;
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("Go. ");
    const std::vector<read_record> r = cut_sentences(text);
    // A thousand sentences are cut to 599; record k from 1 on covers the space before Go. and its
    // dot, indices 4k-1 to 4k+3, so the last, k = 598, spans 2391 to 2395.
    ASSERT_EQ(r.size(), 599u);
    EXPECT_EQ(r.back().start, 598 * 4 - 1);
    EXPECT_EQ(r.back().end, 599 * 4 - 1);
}

TEST(SentenceCutter, SaysWhetherTextWasLeftOut)
{
    struct Case {
        int sentences;
        QString tail;
        bool leftOut;
    } cases[] = {{599, QString(), false}, {599, QStringLiteral(" \r\n "), false}, {599, QStringLiteral(" x"), true},
                 {600, QString(), true}, {3, QString(), false}};
    for (const Case& c : cases) {
        QString text;
        for (int i = 0; i < c.sentences; ++i)
            text += QStringLiteral("Go. ");
        text += c.tail;
        // Set to the opposite of the expected answer, so the check sees that the call wrote it.
        bool leftOut = !c.leftOut;
        cut_sentences(text, &leftOut);
        EXPECT_EQ(leftOut, c.leftOut) << c.sentences << " " << c.tail.toStdString();
    }
}

TEST(SentenceCutter, ATextBeyond32767CharactersOverflows)
{
    // A single 32767-character sentence is still cut, while one character more throws VbError 6
    // instead of returning.
    EXPECT_EQ(cut_sentences(QString(32767, u'a')).size(), 1u);
    try {
        cut_sentences(QString(32768, u'a'));
        FAIL() << "no overflow";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

TEST(SentenceTexts, ShowAndSpeakEachLanguagesPart)
{
    const ReadingFilters filters;
    qint16 count = 3;
    // The show texts split the sentence into its English and Chinese parts, trimmed; the read
    // texts also drop the Chinese 。.
    const ItemTexts both = make_sentence_texts(QStringLiteral("This is a book 这是一本书。"), filters, count);
    EXPECT_EQ(both.en_SHOWtxt, QStringLiteral("This is a book"));
    EXPECT_EQ(both.en_READtxt, QStringLiteral("This is a book"));
    EXPECT_EQ(both.cn_SHOWtxt, QStringLiteral("这是一本书。"));
    EXPECT_EQ(both.cn_READtxt, QStringLiteral("这是一本书"));
    EXPECT_EQ(count, 0);  // the show filter has already removed the Chinese

    const ItemTexts world = make_sentence_texts(QStringLiteral(" World"), filters, count);
    EXPECT_EQ(world.en_SHOWtxt, QStringLiteral("World"));
    EXPECT_TRUE(world.cn_SHOWtxt.isEmpty());

    // The leading line break and the opening quote leave the show text while the closing quote
    // stays; the read text keeps neither quote nor the 。.
    const ItemTexts chinese = make_sentence_texts(QStringLiteral("\r\n“这是一本书。”"), filters, count);
    EXPECT_TRUE(chinese.en_SHOWtxt.isEmpty());
    EXPECT_TRUE(chinese.en_READtxt.isEmpty());
    EXPECT_EQ(chinese.cn_SHOWtxt, QStringLiteral("这是一本书。”"));
    EXPECT_EQ(chinese.cn_READtxt, QStringLiteral("这是一本书"));

    // Nothing to show: the reading loop passes the sentence over.
    const ItemTexts dot = make_sentence_texts(QStringLiteral("."), filters, count);
    EXPECT_TRUE(dot.en_SHOWtxt.isEmpty());
    EXPECT_TRUE(dot.cn_SHOWtxt.isEmpty());
}

}  // namespace
