// Text from outside on its way into a local page or a search address.
#include "shared/web_text.h"

#include <gtest/gtest.h>

namespace {

TEST(WebText, HtmlEscapedLeavesNoMarkup)
{
    EXPECT_EQ(htmlEscaped(QStringLiteral("a\"><b>x & 'y' 中")),
              QStringLiteral("a&quot;&gt;&lt;b&gt;x &amp; &#39;y&#39; 中"));
}

TEST(WebText, PercentEncodedFromTheSystemCodePage)
{
    EXPECT_EQ(gbkPercentEncoded(QStringLiteral("中文")), QStringLiteral("%D6%D0%CE%C4"));
    EXPECT_EQ(gbkPercentEncoded(QStringLiteral("a\"><b>x y&z=1%")), QStringLiteral("a\"><b>x y&z=1%"));
    EXPECT_EQ(gbkPercentEncoded(QStringLiteral("歌\t\r\n")), QStringLiteral("%B8%E8%09%0D%0A"));
}

}  // namespace
