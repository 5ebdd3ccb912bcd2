#include "platform/widgets/line_break_map.h"

#include <gtest/gtest.h>

namespace {

TEST(LineBreakMap, CountsEveryBreakAsCrLf)
{
    // "ab", a paragraph break, "c", a line break, an empty line's break, "d".
    const QString raw = QStringLiteral("ab") + QChar::ParagraphSeparator + QStringLiteral("c") + QChar::LineSeparator +
                        QChar::ParagraphSeparator + QStringLiteral("d");
    const LineBreakMap map(raw);
    EXPECT_EQ(map.text(), QStringLiteral("ab\r\nc\r\n\r\nd"));
    EXPECT_EQ(map.length(), 10);

    // Document position -> text position, for every document position.
    const int toText[] = {0, 1, 2, 4, 5, 7, 9, 10};
    for (int d = 0; d < 8; ++d)
        EXPECT_EQ(map.toTextPosition(d), toText[d]) << d;

    // Text position -> document position; 3, 6 and 8 stand between CR and LF.
    const int toDocument[] = {0, 1, 2, 3, 3, 4, 5, 5, 6, 6, 7};
    for (int p = 0; p <= 10; ++p)
        EXPECT_EQ(map.toDocumentPosition(p), toDocument[p]) << p;
    EXPECT_EQ(map.toDocumentPosition(11), 7);
    EXPECT_EQ(map.snap(3), 4);
    EXPECT_EQ(map.snap(8), 9);
    EXPECT_EQ(map.snap(2), 2);
    EXPECT_EQ(map.snap(-5), 0);
    EXPECT_EQ(map.snap(99), 10);
}

}  // namespace
