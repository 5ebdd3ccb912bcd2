// Multiple-choice lessons: the parser with its format errors and the texts of a question.
#include "main/reading/choice_lesson.h"
#include "main/reading/item_texts.h"
#include "main/reading/reading_filters.h"

#include "platform/runtime/vb_error.h"
#include "tests/support/box_text.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The options of the last question keep the "\r\n" that the text holds once boxText has put it in
// text-box form.
const QString kTwoQuestions = boxText(QStringLiteral("1). I _ a student. A.{am}  B.is  C.are  D.be\n"
                                                     "2). He _ a teacher. A.am  B.{is}  C.are  D.be\n"));

// Copies the four option strings into a list so they compare in one check.
QStringList options(const ChoiceQuestion& q) { return {q.option.begin(), q.option.end()}; }

// Returns the number of the VbError the parser throws, or 0 when it returns normally.
int parsingErrorOf(const QString& text)
{
    try {
        parse_choice_lesson(text);
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

TEST(ChoiceLesson, ParsesStemAnswerAndOptions)
{
    const ChoiceLesson lesson = parse_choice_lesson(kTwoQuestions);
    ASSERT_TRUE(lesson.formatError.isEmpty());
    ASSERT_EQ(lesson.questions.size(), 2u);

    const ChoiceQuestion& q1 = lesson.questions[0];
    // Start 4 is just after "1). ". The stem covers "I _ a student.", 14 characters from 4 to 17,
    // and end 18 is the space before " A.".
    EXPECT_EQ(kTwoQuestions.mid(q1.start, q1.stem_length), QStringLiteral("I _ a student."));
    EXPECT_EQ(q1.start, 4);
    EXPECT_EQ(q1.end, 18);
    EXPECT_EQ(kTwoQuestions[q1.end], u' ');
    // The braced answer, with a space in front, goes before the first blank, and the blank itself
    // is kept.
    EXPECT_EQ(q1.text.trimmed(), QStringLiteral("I  am_ a student."));
    // Each option loses its braces and the spaces that separate it from the next, and gets three
    // spaces appended.
    EXPECT_EQ(options(q1), (QStringList{QStringLiteral("A.am   "), QStringLiteral("B.is   "),
                                        QStringLiteral("C.are   "), QStringLiteral("D.be   ")}));

    // The last question's options run to the end of the text, its line break included.
    const ChoiceQuestion& q2 = lesson.questions[1];
    EXPECT_EQ(kTwoQuestions.mid(q2.start, q2.stem_length), QStringLiteral("He _ a teacher."));
    EXPECT_EQ(options(q2), (QStringList{QStringLiteral("A.am   "), QStringLiteral("B.is   "),
                                        QStringLiteral("C.are   "), QStringLiteral("D.be\r\n   ")}));
}

// One space or several between options gives the same options, and the full-width dot works as a
// marker too.
TEST(ChoiceLesson, MarkerFormsAndSeparatorsGiveTheSameOptions)
{
    const QStringList expected = {QStringLiteral("A.am   "), QStringLiteral("B.is   "), QStringLiteral("C.are   "),
                                  QStringLiteral("D.be   ")};
    const QString texts[] = {
        QStringLiteral("1). I _ a student. A.{am} B.is C.are D.be\r\n2). x_ A.{a} B.b C.c D.d"),
        QStringLiteral("1). I _ a student. A.{am}     B.is C.are   D.be\r\n2). x_ A.{a} B.b C.c D.d"),
    };
    for (const QString& text : texts)
        EXPECT_EQ(options(parse_choice_lesson(text).questions.at(0)), expected) << text.toStdString();

    const ChoiceLesson wide = parse_choice_lesson(QStringLiteral("1). I _ a student. A．{am}  B．is  C．are  D．be"));
    ASSERT_EQ(wide.questions.size(), 1u);
    EXPECT_EQ(options(wide.questions[0]), (QStringList{QStringLiteral("A．am   "), QStringLiteral("B．is   "),
                                                      QStringLiteral("C．are   "), QStringLiteral("D．be   ")}));
}

TEST(ChoiceLesson, TheAnswerFillsTheFirstBlank)
{
    const ChoiceLesson lesson = parse_choice_lesson(QStringLiteral("1). I ___ a student, _. A.{am}  B.is"));
    ASSERT_EQ(lesson.questions.size(), 1u);
    // Only the first of the two blanks gets the answer.
    EXPECT_EQ(lesson.questions[0].text, QStringLiteral(" I  am___ a student, _."));
    // A missing marker leaves its option empty; the one before runs on.
    EXPECT_EQ(options(lesson.questions[0]),
              (QStringList{QStringLiteral("A.am   "), QStringLiteral("B.is   "), QString(), QString()}));

    // The last question ends with its answer in option D and one line break.
    const ChoiceLesson last = parse_choice_lesson(boxText(QStringLiteral("1). I _ a student. A.is  B.are  C.be  D.{am}\n")));
    ASSERT_EQ(last.questions.size(), 1u);
    // An answer in option D is placed the same way, and D runs to the end of the text, line break
    // included.
    EXPECT_EQ(last.questions[0].text, QStringLiteral(" I  am_ a student."));
    EXPECT_EQ(last.questions[0].option[3], QStringLiteral("D.am\r\n   "));
}

TEST(ChoiceLesson, FormatErrorsGiveTheirMessages)
{
    // "1." without ")" is not a question start, so the text gives the titled message and no
    // questions.
    const ChoiceLesson none = parse_choice_lesson(QStringLiteral("1. I _ a student. A.{am}  B.is  C.are  D.be"));
    EXPECT_EQ(none.formatError, QStringLiteral("错误\r\n选择题格式不符合规定！"));
    EXPECT_TRUE(none.questions.empty());

    // Question 1 runs into question 2 without an option-A marker of its own.
    const ChoiceLesson noOptionA = parse_choice_lesson(
        boxText(QStringLiteral("1). I _ a student.\n2). He _ a teacher. A.am  B.{is}  C.are  D.be")));
    // A question without its own A marker gives the message without its title, and again no
    // questions.
    EXPECT_EQ(noOptionA.formatError, QStringLiteral("\r\n选择题格式不符合规定！"));
    EXPECT_TRUE(noOptionA.questions.empty());

    // "A." without the space in front is no marker.
    EXPECT_FALSE(parse_choice_lesson(QStringLiteral("1). I _ a student.A.{am}")).formatError.isEmpty());
}

TEST(ChoiceLesson, MalformedQuestionsRaiseRunTimeErrors)
{
    // Each malformed question throws number 5. Padding the text with 32767 spaces gives 6 instead.
    EXPECT_EQ(parsingErrorOf(QStringLiteral("1). I am a student. A.{am}  B.is")), 5);      // no blank
    EXPECT_EQ(parsingErrorOf(QStringLiteral("1). I _ a student. A.am  B.is")), 5);         // no braces
    EXPECT_EQ(parsingErrorOf(QStringLiteral("1). I _ a student. A.}am{  B.is")), 5);       // "}" before "{"
    EXPECT_EQ(parsingErrorOf(QStringLiteral("1). I _ a student. A.{am")), 5);              // no "}"
    EXPECT_EQ(parsingErrorOf(QStringLiteral("1). I _ A.2). x_ A.{a}")), 5);                // options too short
    EXPECT_EQ(parsingErrorOf(QStringLiteral("1). I _ a student. A.{am}  D.be  C.is")), 5); // markers out of order
    EXPECT_EQ(parsingErrorOf(QStringLiteral("1). I _ a student. A.{am}") + QString(32767, u' ')), 6);
}

TEST(ChoiceLesson, ReadsAt600Questions)
{
    QString text;
    // 650 questions are written, but only 600 are read.
    for (int i = 1; i <= 650; ++i)
        text += QStringLiteral("%1). I _ a student. A.{am}  B.is  C.are  D.be\r\n").arg(i);
    const ChoiceLesson lesson = parse_choice_lesson(text);
    ASSERT_EQ(lesson.questions.size(), 600u);
    // The 600th question's options run to the end: through the questions behind it.
    EXPECT_TRUE(lesson.questions.back().option[3].startsWith(QStringLiteral("D.be\r\n601). I _")));
    EXPECT_TRUE(lesson.questions.back().option[3].contains(QStringLiteral("650). I _")));
}

TEST(ChoiceTexts, SpeakTheQuestionWithItsAnswerAndShowTheOptionsInTwoRows)
{
    const ReadingFilters filters;
    const ChoiceQuestion q = parse_choice_lesson(kTwoQuestions).questions.at(1);
    qint16 count = 5;
    // The count passed in comes back set to 0.
    const ItemTexts t = make_choice_texts(q, kTwoQuestions.mid(q.start, q.stem_length), filters, count);
    EXPECT_EQ(t.en_SHOWtxt, QStringLiteral("He _ a teacher."));
    // The spoken text replaces the blank with the answer, keeping a space on each side.
    EXPECT_EQ(t.en_READtxt, QStringLiteral("He  is  a teacher."));
    EXPECT_EQ(count, 0);
    const QString pad(26, u' ');
    // Options lose their three trailing spaces and are padded to 30 characters, A.am plus 26 and
    // C.are plus 25. The row breaks after B.
    EXPECT_EQ(t.cn_SHOWtxt, QStringLiteral("A.am") + pad + QStringLiteral("B.is") + pad + QStringLiteral("\r\n") +
                                QStringLiteral("C.are") + QString(25, u' ') + QStringLiteral("D.be") + pad);
    EXPECT_TRUE(t.cn_READtxt.isEmpty());

    // Options longer than the column are not cut.
    ChoiceQuestion wide = q;
    wide.option[0] = QString(40, u'x');
    // An option of 40 characters is kept whole, and B follows it with no padding.
    EXPECT_TRUE(make_choice_texts(wide, QString(), filters, count).cn_SHOWtxt.startsWith(QString(40, u'x') + u'B'));
}

}  // namespace
