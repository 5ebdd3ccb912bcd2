#pragma once
// Multiple-choice lessons: plain texts of questions, each begun by ").", after its
// number, with a blank "_" in its stem and four options "A." to "D." (or "A．" ...) of
// which the correct one is written in braces: «1). I _ a student. A.{am}  B.is  C.are  D.be».

#include <QString>
#include <array>
#include <vector>

struct ChoiceQuestion {
    qint32 start = 0;       // offset of the stem's first character as it is selected
    qint32 end = 0;         // offset of the space of the option-A marker
    QString text;           // the stem with the answer put in front of its first "_"
    qint16 stem_length = 0; // length of the trimmed stem: the selection's length
    std::array<QString, 4> option;  // A..D trimmed, then three spaces; braces removed from the correct one
};

constexpr int kMaxChoiceQuestions = 600;

struct ChoiceLesson {
    std::vector<ChoiceQuestion> questions;
    // The message box text of a format error; empty when the lesson is well formed.
    QString formatError;
};

// Parses the text box's text (CR LF breaks). A question's options end three characters
// before the next question's ")" (a line break and the number), the last one's at the
// end of the text. A text without ")." or a question without an option-A marker is a
// format error (reported in `formatError`); a stem without "_", an options text without
// "{" before "}" or a question too short for its options raise error 5, a text longer
// than 32,767 characters error 6.
ChoiceLesson parse_choice_lesson(const QString& boxText);
