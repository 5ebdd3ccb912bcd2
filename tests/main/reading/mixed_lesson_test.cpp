// Mixed English-Chinese lessons: the unit cutter, the sentence cutter of long runs and
// the units' reading texts.
#include "main/reading/item_texts.h"
#include "main/reading/mixed_lesson.h"
#include "main/reading/reading_filters.h"

#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/text_encoding.h"
#include "platform/runtime/vb_error.h"
#include "tests/support/box_text.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// The test's copy of a read_UNIT: the unit's text, its language (0 English, 1 Chinese in these
// cases), and its start and length in the box's text.
struct Unit {
    QString text;
    int language;
    int start;
    int length;
    bool operator==(const Unit& o) const
    {
        return text == o.text && language == o.language && start == o.start && length == o.length;
    }
};

// Lets gtest print a Unit readably when a comparison of unit lists fails.
void PrintTo(const Unit& u, std::ostream* os)
{
    *os << "{" << u.text.toStdString() << ", " << u.language << ", " << u.start << ", " << u.length << "}";
}

// Appends the end mark before cutting, since the cutter is given the box's text with the mark
// already at its end.
std::vector<Unit> unitsOf(const QString& lesson)
{
    std::vector<Unit> out;
    for (const read_UNIT& u : cut_mixed_units(append_end_mark(lesson)))
        out.push_back({u.text, u.language, u.start, u.length});
    return out;
}

// Returns the VbError number that cut_mixed_units raises, or 0 when the cut succeeds.
int cuttingErrorOf(const QString& boxText)
{
    try {
        cut_mixed_units(boxText);
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

TEST(MixedLesson, CutsRunsOfOneLanguage)
{
    // Spans follow one another without gaps: 12 characters of English, then 5 of Chinese from 12,
    // then 9 of English from 17.
    EXPECT_EQ(unitsOf(QStringLiteral("Hello world.这是中文。Good bye.")),
              (std::vector<Unit>{{QStringLiteral("Hello world."), 0, 0, 12},
                                 {QStringLiteral("这是中文。"), 1, 12, 5},
                                 {QStringLiteral("Good bye."), 0, 17, 9}}));
    // Punctuation of the shared set joins either run, so "。" joins the English one.
    EXPECT_EQ(unitsOf(QStringLiteral("我们说：OK。")),
              (std::vector<Unit>{{QStringLiteral("我们说："), 1, 0, 4}, {QStringLiteral("OK。"), 0, 4, 3}}));
    // A Chinese run ends at a line break; the break's LF starts an English run.
    EXPECT_EQ(unitsOf(boxText(QStringLiteral("中文\n  \n中文"))),
              (std::vector<Unit>{{QStringLiteral("中文"), 1, 0, 2},
                                 {QStringLiteral("\n  \r\n"), 0, 3, 5},
                                 {QStringLiteral("中文"), 1, 8, 2}}));
    // A NUL is passed over: not in the text, still in the span.
    EXPECT_EQ(unitsOf(QStringLiteral("ab") + QChar(0) + QStringLiteral("c中")),
              (std::vector<Unit>{{QStringLiteral("abc"), 0, 0, 4}, {QStringLiteral("中"), 1, 4, 1}}));
}

TEST(MixedLesson, LongRunsAreCutIntoSentences)
{
    const QString a = QStringLiteral("The first sentence is forty chars long. ");
    const QString b = QStringLiteral("The second one is just as long as that. ");
    const QString c = QStringLiteral("And the third has forty characters too.");
    ASSERT_EQ(a.size() + b.size() + c.size(), 119);
    // One English run of 119 characters is cut into three sentences. Each sentence ends right
    // after its full stop, and the space after that stop starts the next one: 39 characters at 3,
    // 40 at 42, and 40 at 82.
    EXPECT_EQ(unitsOf(QStringLiteral("中文：") + a + b + c + QStringLiteral("中文")),
              (std::vector<Unit>{{QStringLiteral("中文："), 1, 0, 3},
                                 {a.trimmed(), 0, 3, 39},
                                 {QStringLiteral(" ") + b.trimmed(), 0, 42, 40},
                                 {QStringLiteral(" ") + c, 0, 82, 40},
                                 {QStringLiteral("中文"), 1, 122, 2}}));

    // A long Chinese run without a terminator stays whole.
    const QString sixty(60, QChar(0x4E2D));
    EXPECT_EQ(unitsOf(QStringLiteral("ok ") + sixty), (std::vector<Unit>{{QStringLiteral("ok "), 0, 0, 3}, {sixty, 1, 3, 60}}));
}

// A NUL inside a long run is passed over in the sentences' texts but still takes its
// place in the text box: every sentence behind it is highlighted where its text stands.
TEST(MixedLesson, SentencesBehindANulSpanTheirOwnText)
{
    const QString lesson = textfile::decode(QByteArray("A\0", 2) + QByteArray(50, 'b') + QByteArray(". c."));
    const QString b50(50, u'b');
    // The first span is 53 long for 52 characters of text, because it covers the NUL, so the
    // second sentence starts at 53.
    EXPECT_EQ(unitsOf(lesson), (std::vector<Unit>{{QStringLiteral("A") + b50 + u'.', 0, 0, 53},
                                                  {QStringLiteral(" c."), 0, 53, 3}}));
}

// Any text: each unit's span lies in the box's text, behind the unit before it, and holds
// the unit's text with only the passed-over NULs besides.
TEST(MixedLesson, EveryUnitSpansItsOwnText)
{
    // A mix of letters, spaces, terminators, line breaks, NULs (listed twice to come up more
    // often), Chinese, full-width marks, other scripts, and the end mark itself inside the text.
    const char16_t alphabet[] = {u'a', u'b', u'Z', u'7', u' ', u' ', u'.', u'?', u':', u'\n', u'\r', u'\0', u'\0',
                                 u'中', u'文', u'。', u'，', u'！', u'．', u'“', u'·', u'é', u'\u0E01', gbk::kEndMark};
    // A fixed seed makes every round repeat exactly, so a failing round can be reproduced from its
    // number.
    std::mt19937 random(20240613);
    for (int round = 0; round < 3000; ++round) {
        QString lesson;
        const auto size = static_cast<int>(random() % 400);
        // Mostly letters, so that long English runs, cut into sentences, are common.
        for (int k = 0; k < size; ++k)
            lesson += random() % 3 == 0 ? QChar(alphabet[random() % std::size(alphabet)]) : QChar(u'a');
        const QString box = append_end_mark(lesson);
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << box.toStdString());

        qsizetype end = 0;
        for (const read_UNIT& u : cut_mixed_units(box)) {
            // Spans must not overlap or go backwards, must stay inside the box, and must hold
            // exactly the unit's text once their NULs are removed.
            ASSERT_GE(u.start, end);
            ASSERT_LE(u.start + u.length, box.size());
            ASSERT_EQ(box.mid(u.start, u.length).remove(QChar(0)), u.text) << "unit at " << u.start;
            end = u.start + u.length;
        }
    }
}

TEST(MixedLesson, StopsAt2000UnitsAndFailsWhenSentencesWouldPassIt)
{
    QString many;
    for (int i = 0; i < 1100; ++i)
        many += QStringLiteral("a中");
    // 1100 pairs make 2200 runs. The cutter keeps the first 2000 and raises no error.
    EXPECT_EQ(cut_mixed_units(append_end_mark(many)).size(), 2000u);

    QString full;
    for (int i = 0; i < 999; ++i)
        full += QStringLiteral("中a");
    full += QStringLiteral("中");  // 1999 runs
    // 999 pairs plus one 中 make 1999 runs, and "Short." is the 2000th. A run that cuts into three
    // sentences would make 2002 units, so the cut fails with error 9 instead of trimming.
    EXPECT_EQ(cut_mixed_units(append_end_mark(full + QStringLiteral("Short."))).size(), 2000u);
    EXPECT_EQ(cuttingErrorOf(append_end_mark(full + QStringLiteral("One sentence here. Two sentences here. Three here."))), 9);

    // The box's text may be at most 32,767 characters with the end mark included: 32,766 letters
    // plus the mark pass, and one letter more raises error 6.
    EXPECT_EQ(cuttingErrorOf(append_end_mark(QString(32766, u'a'))), 0);
    EXPECT_EQ(cuttingErrorOf(append_end_mark(QString(32767, u'a'))), 6);
}

TEST(MixedLesson, SaysWhetherTextWasLeftOut)
{
    // Cuts the text and returns only the flag that says whether any text beyond the limits was
    // left out.
    auto leftOut = [](const QString& text) {
        bool cut = false;
        cut_mixed_units(append_end_mark(text), &cut);
        return cut;
    };
    QString units2000;
    for (int i = 0; i < 1000; ++i)
        units2000 += QStringLiteral("a中");
    EXPECT_FALSE(leftOut(units2000));
    // Only line breaks and spaces beyond the 2000th unit do not count as text left out, but a
    // letter does.
    EXPECT_FALSE(leftOut(units2000 + QStringLiteral("\r\n ")));
    EXPECT_TRUE(leftOut(units2000 + QStringLiteral("b")));

    QString sentences99;
    for (int i = 0; i < 99; ++i)
        sentences99 += QStringLiteral("Go. ");
    // One run of 99 sentences fits exactly, and a 100th sentence is left out and reported.
    EXPECT_FALSE(leftOut(sentences99));
    EXPECT_TRUE(leftOut(sentences99 + QStringLiteral("Stop.")));
}

TEST(MixedLesson, TheEndMarkIsCode255AtTheEnd)
{
    const QString text = append_end_mark(QStringLiteral("x"));
    ASSERT_EQ(text.size(), 2);
    // The end mark is the single character U+F8F5. The cutter leaves it out of every unit, and an
    // empty lesson gives no units.
    EXPECT_EQ(text.back().unicode(), 0xF8F5);
    EXPECT_EQ(unitsOf(QStringLiteral("x")), (std::vector<Unit>{{QStringLiteral("x"), 0, 0, 1}}));
    EXPECT_TRUE(unitsOf(QString()).empty());
}

TEST(RunSentences, EndBehindEachTerminatorAndAtTheRunsEnd)
{
    const std::vector<read_UNIT> s = net_div_sentence(QStringLiteral("One. Two！Three"));
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].text, QStringLiteral("One."));
    // The space after a terminator begins the next sentence, and full-width ！ ends a sentence as
    // "." does. The last piece ends where the run ends, at 10 with 5 characters.
    EXPECT_EQ(s[1].text, QStringLiteral(" Two！"));
    EXPECT_EQ(s[2].text, QStringLiteral("Three"));
    EXPECT_EQ(s[2].start, 10);
    EXPECT_EQ(s[2].length, 5);

    QString many;
    for (int i = 0; i < 150; ++i)
        many += QStringLiteral("a.");
    const std::vector<read_UNIT> capped = net_div_sentence(many);
    // A run is cut into at most 99 sentences, however many terminators it holds.
    ASSERT_EQ(capped.size(), 99u);
    EXPECT_EQ(capped.back().start, 197);
}

TEST(UnitTexts, EachUnitIsReadInItsOwnLanguage)
{
    const ReadingFilters filters;
    qint16 count = 4;
    // Language 0 goes through the English reading filter, so the LF in front, the parentheses and
    // the CRLF all become spaces, which are then trimmed at the ends.
    EXPECT_EQ(unit_reading_text({QStringLiteral("\nHello (world).\r\n"), 0, 0, 0}, filters, count),
              QStringLiteral("Hello  world ."));
    EXPECT_EQ(unit_reading_text({QStringLiteral("OK。"), 0, 0, 0}, filters, count), QStringLiteral("OK"));
    // The "。" after OK is not alone, so it is counted, and the count is set to 1.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(unit_reading_text({QStringLiteral("这是中文。"), 1, 0, 0}, filters, count), QStringLiteral("这是中文"));
    // A unit of only line breaks and spaces gives an empty reading text.
    EXPECT_TRUE(unit_reading_text({QStringLiteral("\n  \r\n"), 0, 0, 0}, filters, count).isEmpty());
}

}  // namespace
