#include "platform/espeak/speech_text.h"

#include <gtest/gtest.h>

namespace {

std::wstring given(const SpeechText& t)
{
    return std::wstring(t.codePoints().data());
}

TEST(SpeechTextTest, ControlCharactersBecomeSpacesOneForOne)
{
    const SpeechText t(QStringLiteral("A\tB\r\nC\x01\x7f" "D"), false);
    EXPECT_EQ(given(t), L"A B  C  D");
}

TEST(SpeechTextTest, EnglishVoicesGetOnlyLatinAndSharedCharacters)
{
    const QString text = QStringLiteral("Hi 你好, café ¥5 — Привет！");
    EXPECT_EQ(given(SpeechText(text, true)), L"Hi   , café ¥5 —       ！");
    EXPECT_EQ(given(SpeechText(text, false)), text.toStdWString());
}

TEST(SpeechTextTest, PositionsMapBackToUtf16Units)
{
    // U+20000 is one code point for espeak-ng but two UTF-16 units for the caller; a lone
    // surrogate is one unit and becomes a space.
    const QString text = QStringLiteral("a\U00020000b") + QChar(0xD800) + QStringLiteral("c");
    const SpeechText t(text, false);
    EXPECT_EQ(given(t), std::wstring(L"a\U00020000b c"));
    const int expected[] = {0, 1, 3, 4, 5};  // espeak-ng positions 1..5
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(t.position(p), expected[p - 1]) << p;
    EXPECT_EQ(t.position(6), 6);   // one past the end
    EXPECT_EQ(t.position(99), 6);  // clamped
    EXPECT_EQ(t.position(0), 0);
}

TEST(SpeechTextTest, SentencesRunToTheNextStartWithoutTrailingBlanks)
{
    const SpeechText t(QStringLiteral("One two.\r\n  Three?  \r\n"), false);
    struct Row { int start, next, position, length; };
    const Row rows[] = {
        {1, 13, 0, 8},   // "One two." without CR LF and blanks
        {13, 0, 12, 6},  // the last sentence runs to the end: "Three?"
        {13, 13, 12, 1}, // never shorter than 1
    };
    for (const Row& r : rows) {
        const SentenceSpan s = t.sentence(r.start, r.next);
        EXPECT_EQ(s.position, r.position) << r.start;
        EXPECT_EQ(s.length, r.length) << r.start;
    }
}

}  // namespace
