// The no-text page: the shipped template filled with web searches for an audio file's
// name, the name encoded for the addresses and the addresses escaped for the page.
#include "main/browse/no_text_page.h"
#include "platform/runtime/gbk_codec.h"
#include "platform/runtime/settings.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/vb_error_of.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Read from the source tree named by TOVIK_SOURCE_DIR. A failed open is recorded as a failure, and
// the read then yields an empty array.
QByteArray shippedTemplate()
{
    QFile f(qEnvironmentVariable("TOVIK_SOURCE_DIR") + QStringLiteral("/data/content/配置/没有文字.html"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST(NoTextPage, ShippedTemplateFilledForAHostileName)
{
    TempProgramFolder tmp;
    tmp.writeBytes(QStringLiteral("配置/没有文字.html"), shippedTemplate());
    // A stale page sits in the help folder, so the checks below show that it is replaced.
    tmp.writeGbk(QStringLiteral("帮助/没有文字.html"), QStringLiteral("old page"));
    const Settings settings(tmp.folder());

    // The name carries a quote and angle brackets, so any unescaped copy would break out of an
    // attribute.
    netweb_help(tmp.folder(), settings, QStringLiteral("a\"><b>x"));
    const QByteArray bytes = TempProgramFolder::readBytes(noTextPagePath(tmp.folder()));
    EXPECT_FALSE(bytes.contains("\"><b>"));
    EXPECT_FALSE(bytes.contains("old page"));
    // No placeholder address from the template may survive the fill.
    EXPECT_FALSE(bytes.contains("1111.1111"));
    const QString page = gbk::decode(bytes);
    // Each link carries the name as typed, escaped where it stands in the page.
    EXPECT_TRUE(page.contains(QStringLiteral("href=\"") + settings.get(Setting::SearchBaiduMp3) +
                              QStringLiteral("m?tn=baidump3lyric&amp;ct=150994944&amp;rn=10&amp;word=a&quot;&gt;&lt;b&gt;x\"")));
    // In this link the name is followed by an encoded space and then the template's own
    // parameters, with each & escaped as &amp;.
    EXPECT_TRUE(page.contains(QStringLiteral("word=a&quot;&gt;&lt;b&gt;x%20&amp;ct=0&amp;cl=2&amp;lm=0\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("search/gb?p=a&quot;&gt;&lt;b&gt;x\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("psearch.php?q=a&quot;&gt;&lt;b&gt;x\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("webpage.cgi?word=a&quot;&gt;&lt;b&gt;x\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("搜狐搜索")));
}

TEST(NoTextPage, TheLastOccurrenceOfEachPlaceholderAndTheirOrder)
{
    const QStringList five = {"A", "B", "C", "D", "E"};
    // The placeholder 3333 appears twice and only its last occurrence is replaced. So the earlier
    // one stays as written while the five names fill the rest in order.
    EXPECT_EQ(fillNoTextTemplate(QStringLiteral("<http://1111.1111.1111|http://2222.2222.2222|http://3333.3333.3333|"
                                                "x http://3333.3333.3333|http://4444.4444.4444|http://5555.5555.5555>"),
                                 five),
              QStringLiteral("<A|B|http://3333.3333.3333|x C|D|E>"));
    // Placeholders found out of order, 2222 before 1111, end in error 5 instead of a page.
    EXPECT_EQ(vbErrorOf([&] {
                  fillNoTextTemplate(QStringLiteral("http://2222.2222.2222 http://1111.1111.1111 http://3333.3333.3333 "
                                                    "http://4444.4444.4444 http://5555.5555.5555"),
                                     five);
              }),
              5);
}

TEST(NoTextPage, AMissingTemplateLeavesTheOldPageDeleted)
{
    TempProgramFolder tmp;
    tmp.writeGbk(QStringLiteral("帮助/没有文字.html"), QStringLiteral("old page"));
    // Without the template the fill ends in error 53, and the old page is already gone, so the
    // help folder keeps no stale copy.
    EXPECT_EQ(vbErrorOf([&] { netweb_help(tmp.folder(), Settings(tmp.folder()), QStringLiteral("a")); }), 53);
    EXPECT_FALSE(QFile::exists(noTextPagePath(tmp.folder())));
}

}  // namespace
