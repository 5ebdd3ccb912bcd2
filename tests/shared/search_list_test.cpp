// Keyword, singer and song lists as hands and other programs write them.
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/vb_error.h"
#include "shared/search_list.h"
#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>

namespace {

// Keywords need at least two characters while singers accept one; the empty quoted entry is
// dropped by both, and the unquoted line is split at its comma into x and yz.
TEST(SearchList, MinimumLengthsOfTheKinds)
{
    const QString text = QStringLiteral("\"a\"\r\n\"\"\r\n\"ab\"\r\nx,yz\r\n");
    EXPECT_EQ(searchlist::readText(text, searchlist::keywords().minimumLength).entries, (QStringList{"ab", "yz"}));
    EXPECT_EQ(searchlist::readText(text, searchlist::singers().minimumLength).entries, (QStringList{"a", "ab", "x", "yz"}));
}

// Reading stops at 1000 entries, and full is set once the cap is reached, at exactly 1000 too.
TEST(SearchList, TakesAtMostAThousand)
{
    for (const int n : {999, 1000, 1200}) {
        QString text;
        for (int i = 0; i < n; ++i)
            text += QStringLiteral("\"歌手%1\"\r\n").arg(i);
        const searchlist::Entries r = searchlist::readText(text, 1);
        EXPECT_EQ(r.entries.size(), std::min(n, 1000)) << n;
        EXPECT_EQ(r.full, n >= 1000) << n;
    }
}

TEST(SearchList, WrittenKeywordsReadBackWhole)
{
    TempProgramFolder tmp;
    const QString path = tmp.writeBytes(QStringLiteral("网站/关键字列表/关键字列表1.txt"), "\"old\"\r\n");
    // Embedded ASCII quotes are written as full-width quotes so the quoted form still parses;
    // commas survive inside quotes, and the old content is replaced by GBK bytes.
    const QStringList keywords = {"大学英语", "say \"hi\"", "a,b"};
    searchlist::writeFile(path, keywords);
    EXPECT_EQ(TempProgramFolder::readBytes(path),
              gbk::encode(QStringLiteral("\"大学英语\"\r\n\"say ＂hi＂\"\r\n\"a,b\"\r\n")));
    EXPECT_EQ(searchlist::readFile(path, 2).entries, (QStringList{"大学英语", "say ＂hi＂", "a,b"}));
    // A missing file throws a VbError with kFileNotFound instead of giving an empty list.
    try {
        searchlist::readFile(tmp.path(QStringLiteral("网站/关键字列表/none.txt")), 2);
        FAIL();
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), vb::kFileNotFound);
    }
}

}  // namespace
