// Which address the browser goes to for a given text.
#include "platform/runtime/vb_error.h"
#include "platform/webengine/browser_address.h"
#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowserAddress, TextBecomesTheAddressAnAddressBarWouldGoTo)
{
    // A program folder with a page in 帮助/site and an empty folder 网站/empty; root is that folder as
    // a file URL.
    TempProgramFolder folder;
    folder.writeGbk(QStringLiteral("帮助/site/index.html"), QStringLiteral("<title>首页</title>"));
    QDir().mkpath(folder.path(QStringLiteral("网站/empty")));
    const QString root = QUrl::fromLocalFile(folder.root()).toString();

    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("www.x.com"), QStringLiteral("http://www.x.com")},
        {QStringLiteral("  http://a.b/c?d=1  "), QStringLiteral("http://a.b/c?d=1")},
        {QStringLiteral("https://a.b/"), QStringLiteral("https://a.b/")},
        {QStringLiteral("javascript-tutorial.com"), QStringLiteral("http://javascript-tutorial.com")},
        {QStringLiteral("data.example.com/x"), QStringLiteral("http://data.example.com/x")},
        {QStringLiteral("/tmp/课文/a#1.htm"), QStringLiteral("file:///tmp/课文/a%231.htm")},
        {QStringLiteral("file:///tmp/a.htm#part"), QStringLiteral("file:///tmp/a.htm#part")},
        {folder.path(QStringLiteral("帮助/site")), root + QStringLiteral("/帮助/site/index.html")},
        {root + QStringLiteral("/帮助/site/"), root + QStringLiteral("/帮助/site/index.html")},
        {folder.path(QStringLiteral("网站/empty")), root + QStringLiteral("/网站/empty")},
    };
    for (const auto& c : cases) {
        // Each failure names the text that caused it.
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(browserUrl(c.text).toString().toStdString(), c.expected.toStdString());
    }
}

TEST(BrowserAddress, EmptyScriptAndDataAddressesAreRefused)
{
    // Empty and blank text, javascript: and data: in any case, a newline inside the scheme and a
    // space inside it must all throw VbError with kInvalidCall; a text that does not throw is
    // reported as accepted.
    for (const QString& text :
         {QString(), QStringLiteral(" \t "), QStringLiteral("javascript:alert(1)"), QStringLiteral("  JavaScript:x"),
          QStringLiteral("java\nscript:x"), QStringLiteral("data:text/html,<b>x</b>"), QStringLiteral("Data:,x"),
          QStringLiteral("ht tp://x")}) {
        SCOPED_TRACE(text.toStdString());
        try {
            browserUrl(text);
            ADD_FAILURE() << "accepted";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::kInvalidCall);
        }
    }
}

}  // namespace
