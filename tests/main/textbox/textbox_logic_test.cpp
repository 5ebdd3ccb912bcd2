// The conversions' character tables and the save command's rules by play mode.
#include "main/textbox/char_conversions.h"
#include "main/textbox/save_names.h"

#include <gtest/gtest.h>

// The sample holds each character any table converts plus some each leaves: digits go to 零 to 九,
// the comma to a full-width comma, parentheses to full-width ones, square and angle brackets both
// to the full-width angle pair, and slashes to full-width slashes.
TEST(CharConversions, EachTableTurnsItsCharactersOneForOneAndLeavesTheRest)
{
    const QString ascii = QStringLiteral("0123456789,()[]<>/\\a.;:中");
    struct Case {
        Conversion conversion;
        QString expected;
    } cases[] = {
        {Conversion::Digits, QStringLiteral("零一二三四五六七八九,()[]<>/\\a.;:中")},
        {Conversion::Commas, QStringLiteral("0123456789，()[]<>/\\a.;:中")},
        {Conversion::Brackets, QStringLiteral("0123456789,（）＜＞＜＞／＼a.;:中")},
    };
    for (const Case& c : cases) {
        const QString converted = convertedText(c.conversion, ascii);
        EXPECT_EQ(converted, c.expected) << int(c.conversion);
        // An equal length proves the conversion is one character for one.
        EXPECT_EQ(converted.size(), ascii.size());
    }
    // Converting twice changes nothing more.
    EXPECT_EQ(convertedText(Conversion::Brackets, convertedText(Conversion::Brackets, ascii)),
              cases[2].expected);
}

// Only mode 18 saves beside the audio, 19 and 20 beside the linked lesson; every other sampled
// mode is not supported.
TEST(TextSaveRules, WhatEachPlayModeSaves)
{
    EXPECT_EQ(textSaveFor(18), TextSave::VorezuLesson);
    EXPECT_EQ(textSaveFor(19), TextSave::LinkedLesson);
    EXPECT_EQ(textSaveFor(20), TextSave::LinkedLesson);
    for (int mode : {-1, 0, 2, 10, 12, 13, 14, 17, 21})
        EXPECT_EQ(textSaveFor(mode), TextSave::NotSupported) << mode;
}

TEST(TextSaveRules, ProposedNames)
{
    struct Case {
        QString source;
        QString expected;
    } vorezu[] = {
        {QStringLiteral("file:///home/学生/课文/a.rm"), QStringLiteral("/home/学生/课文/a.rtf")},
        // Cut at the first "." of the file name, not of the folders.
        {QStringLiteral("file:///home/v1.2/Unit1.part2.mp3"), QStringLiteral("/home/v1.2/Unit1.rtf")},
        {QStringLiteral("file:///home/lesson"), QStringLiteral("/home/lesson.rtf")},
        // A stream names no file to save beside.
        {QStringLiteral("http://127.0.0.1:8765/samples/sample.mp3"), QString()},
        {QStringLiteral("rtsp://example.org/a.rm"), QString()},
        {QStringLiteral("file://"), QString()},
        {QString(), QString()},
    };
    for (const Case& c : vorezu)
        EXPECT_EQ(vorezuSaveName(c.source), c.expected) << c.source.toStdString();

    // The linked lesson keeps its folder and swaps its extension for .rtf; a name already ending
    // in .rtf stays, and an empty name gives an empty one.
    EXPECT_EQ(linkedLessonSaveName(QStringLiteral("/p/我恨读英语/第一课.txt")), QStringLiteral("/p/我恨读英语/第一课.rtf"));
    EXPECT_EQ(linkedLessonSaveName(QStringLiteral("/p/我爱读英语/第一课.rtf")), QStringLiteral("/p/我爱读英语/第一课.rtf"));
    EXPECT_EQ(linkedLessonSaveName(QString()), QString());
}
