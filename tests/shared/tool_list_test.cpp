/*
 * Tests the parsing of the server's tool list, of the server version file and of local program
 * names. block builds one well-formed entry with its four tagged fields. The tests show that
 * entries with an empty caption or fields out of order are skipped, while empty other fields are
 * accepted. They also show that names with path parts are marked not bare, and that at most 29
 * entries are read.
 */
#include "shared/tool_list.h"

#include <gtest/gtest.h>

namespace {

QString block(const QString& caption, const QString& address, const QString& version, const QString& file)
{
    // Tags come in the order caption, address, version, path; a block with version before address
    // is skipped.
    return QStringLiteral("<tcaption>%1<endcaption>\r\n<saddress>%2<endaddress><ver>%3<endver>\r\n<path>%4<endpath>\r\n")
        .arg(caption, address, version, file);
}

TEST(ToolList, ReadsCompleteBlocksAndSkipsBrokenOnes)
{
    const QString text = block("Fetchora", "toviktool/Fetchora.exe", "104", "Fetchora.exe") +
                         QStringLiteral("<tcaption><endcaption><saddress>x<endaddress><ver>1<endver><path>x<endpath>") +
                         QStringLiteral("<tcaption>Bad<endcaption><ver>1<endver><saddress>x<endaddress><path>x<endpath>") +
                         block("Classura", "", "", "") + QStringLiteral("trailing text");
    const QList<ToolBlock> blocks = parseToolList(text);
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0].caption, QStringLiteral("Fetchora"));
    EXPECT_EQ(blocks[0].serverAddress, QStringLiteral("toviktool/Fetchora.exe"));
    EXPECT_EQ(blocks[0].serverVersion, QStringLiteral("104"));
    EXPECT_EQ(blocks[0].fileName, QStringLiteral("Fetchora.exe"));
    EXPECT_TRUE(blocks[0].bareNames);
    EXPECT_EQ(blocks[1].caption, QStringLiteral("Classura"));  // empty fields are accepted
    EXPECT_TRUE(blocks[1].serverVersion.isEmpty());
}

TEST(ToolList, MarksNamesThatAreNotBare)
{
    // bareNames covers the caption as well as the file: a backslash path, a slash in the caption,
    // a dot-dot or a drive colon each make it false, while a plain name and an empty one keep it
    // true.
    const QString text = block("Up", "a", "1", "..\\x.exe") + block("A/B", "a", "1", "x") + block("C", "a", "1", "..") +
                         block("D", "a", "1", "C:x") + block("E", "a", "1", "E.exe") + block("F", "a", "1", "");
    const QList<ToolBlock> blocks = parseToolList(text);
    ASSERT_EQ(blocks.size(), 6);
    const bool bare[] = {false, false, false, false, true, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(blocks[i].bareNames, bare[i]) << blocks[i].caption.toStdString();
}

TEST(ToolList, AtMostTwentyNineBlocks)
{
    QString text;
    for (int i = 1; i <= 35; ++i)
        text += block(QStringLiteral("T%1").arg(i), "a", "100", QStringLiteral("T%1").arg(i));
    const QList<ToolBlock> blocks = parseToolList(text);
    // Only the first 29 of 35 blocks are kept, ending with T29; a page with no blocks gives an
    // empty list.
    ASSERT_EQ(blocks.size(), 29);
    EXPECT_EQ(blocks.last().caption, QStringLiteral("T29"));
    EXPECT_TRUE(parseToolList(QStringLiteral("<html>404 Not Found</html>")).isEmpty());
}

TEST(ToolList, ServerVersionFile)
{
    struct Case {
        const char* text;
        int version;
    } cases[] = {{"589\r\n", 589}, {"99", 0}, {"", 0}, {"abc", 0}, {"70000", 0}, {" 103 ", 103}, {"\"104\"", 104}};
    for (const Case& c : cases)
        EXPECT_EQ(serverVersionFromText(QString::fromLatin1(c.text)), c.version) << c.text;
}

TEST(ToolList, LocalProgramNameDropsExe)
{
    // The .exe suffix is removed whatever its letter case; a name without it is unchanged.
    EXPECT_EQ(localProgramName(QStringLiteral("Fetchora.exe")), QStringLiteral("Fetchora"));
    EXPECT_EQ(localProgramName(QStringLiteral("toviknew.EXE")), QStringLiteral("toviknew"));
    EXPECT_EQ(localProgramName(QStringLiteral("Rowcell")), QStringLiteral("Rowcell"));
}

}  // namespace
