// The word that a lookup from the main window's text box takes.
#include "main/dictionary/lookup_word.h"

#include <gtest/gtest.h>

namespace {

// One row per caret or selection: the start and length in QString indices, and the word expected
// back.
struct Case {
    const char* what;
    int selStart;
    int selLength;
    const char* expected;
};

TEST(LookupWord, TheWordAroundTheCaretOrTheSelection)
{
    // Indices: "apple" is 9..13, the comma 14, "then" 16..19, CRLF 20..21, "next" 22..25, "pears"
    // 39..43, the full stop 44, and the length is 45. A caret yields a word only when the
    // character just before it is a letter, and the word then extends both ways; a selection of up
    // to 30 characters is returned as is, and a longer one falls back to the word at its start.
    const QString text = QStringLiteral("I ate an apple, then\r\nnext time we ate pears.");
    const Case cases[] = {
        {"caret right after apple", 14, 0, "apple"},
        {"caret inside apple", 11, 0, "apple"},
        {"caret right after the a of apple", 10, 0, "apple"},
        {"caret right before the a of apple, after the space", 9, 0, ""},
        {"caret right after the comma", 15, 0, ""},
        {"caret at the very start", 0, 0, ""},
        {"caret after I", 1, 0, "I"},
        {"caret at the end of a line", 20, 0, "then"},
        {"caret after the line break", 22, 0, ""},
        {"caret right after next", 26, 0, "next"},
        {"caret at the end of the text", 45, 0, ""},
        {"caret before the full stop", 44, 0, "pears"},
        {"a selection is taken as it is", 9, 6, "apple,"},
        {"30 characters selected", 0, 30, "I ate an apple, then\r\nnext tim"},
        {"31 characters: the word before the selection's start", 14, 31, "apple"},
    };
    for (const Case& c : cases) {
        // The selected text is cut from the text, just as a real selection would supply it.
        const QString selected = text.mid(c.selStart, c.selLength);
        EXPECT_EQ(wordForLookup(text, c.selStart, c.selLength, selected), QString::fromUtf8(c.expected)) << c.what;
    }
}

TEST(LookupWord, OnlyAsciiLettersMakeAWord)
{
    // Indices: the Chinese is 0..1, "apple" 2..6, a full-width digit 7 and a full-width letter 8,
    // a space 9, then x 10, 2 11, and y 12. The digit splits x and y into two words.
    const QString text = QStringLiteral("苹果apple３Ｄ x2y");
    EXPECT_EQ(wordForLookup(text, 2, 0, {}), QString());  // right after the Chinese
    EXPECT_EQ(wordForLookup(text, 3, 0, {}), QStringLiteral("apple"));
    EXPECT_EQ(wordForLookup(text, 7, 0, {}), QStringLiteral("apple"));
    EXPECT_EQ(wordForLookup(text, 9, 0, {}), QString());  // after a full-width letter
    EXPECT_EQ(wordForLookup(text, 11, 0, {}), QStringLiteral("x"));
    EXPECT_EQ(wordForLookup(text, 12, 0, {}), QString());  // after a digit
    EXPECT_EQ(wordForLookup(text, 13, 0, {}), QStringLiteral("y"));
}

}  // namespace
